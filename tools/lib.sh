# Shared by ./dev and the stage scripts in tools/.

say() { printf '==> %s\n' "$*"; }

# Runs a command as root: directly when we are root, else through sudo.
as_root() {
  if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi
}

# Installs those of the named Debian packages that are missing.
install_missing() {
  local missing=()
  for pkg in "$@"; do
    dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed' || missing+=("$pkg")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  say "installing: ${missing[*]}"
  as_root apt-get update -qq
  DEBIAN_FRONTEND=noninteractive as_root apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# Runs the tests of a CTest preset. CTest passes a run with skipped tests;
# here every test must have run.
ctest_every_test() {
  local preset=$1 log="build/$1/ctest.log"
  ctest --preset "$preset" | tee "$log"
  if grep -q '^The following tests did not run:' "$log"; then
    echo "tests did not run in $preset (listed above)" >&2
    return 1
  fi
}

# The npm packages that the WebAssembly tests and benchmark use (pinned by
# wasm/tooling/package-lock.json), in build/wasm-tooling.
wasm_tooling() {
  local dir=build/wasm-tooling
  if ! cmp -s wasm/tooling/package-lock.json "$dir/package-lock.json" || [ ! -d "$dir/node_modules" ]; then
    mkdir -p "$dir"
    cp wasm/tooling/package.json wasm/tooling/package-lock.json "$dir/"
    (cd "$dir" && npm ci --silent --no-audit --no-fund)
  fi
}


# Runs a command in a process group of its own and waits for it. Should this
# script end first (a failure, Ctrl+C), the group gets SIGTERM: a Node runner
# then closes the browsers it started.
run_own_group() {
  setsid "$@" &
  local pid=$! status=0
  # shellcheck disable=SC2064  # the pid is fixed now
  trap "kill -TERM -- -$pid 2>/dev/null || true" EXIT
  wait "$pid" || status=$?
  trap - EXIT
  return "$status"
}
