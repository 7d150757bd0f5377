"""The wheel's tag: any Python 3 (the module is pure Python), but only the
platforms whose library it carries in feniko/lib/<platform>/."""

import pathlib

from setuptools import setup
from wheel.bdist_wheel import bdist_wheel

WHEEL_PLATFORMS = {
    "linux-x86_64": "linux_x86_64",
    "linux-aarch64": "linux_aarch64",
    "windows-x86_64": "win_amd64",
}


class PlatformWheel(bdist_wheel):
    def finalize_options(self):
        super().finalize_options()
        self.root_is_pure = False

    def get_tag(self):
        lib = pathlib.Path(__file__).parent / "feniko" / "lib"
        carried = sorted(p.name for p in lib.iterdir() if p.name in WHEEL_PLATFORMS) if lib.is_dir() else []
        if not carried:
            raise SystemExit("feniko/lib/ holds no library: lay the package out with tools/build/python-module")
        return "py3", "none", ".".join(WHEEL_PLATFORMS[p] for p in carried)


setup(cmdclass={"bdist_wheel": PlatformWheel})
