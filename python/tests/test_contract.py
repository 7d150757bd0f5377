"""The C contract as the header declares it and as feniko/_contract.py
declares it, compared by name."""

import ast
import ctypes
import pathlib
import re

import feniko
from feniko import _contract

# The header's C types and the ctypes types that stand for them.
C_TYPES = {
    "const char*": {ctypes.c_char_p},
    "char*": {ctypes.c_void_p},
    "size_t": {ctypes.c_size_t},
    "size_t*": {ctypes.POINTER(ctypes.c_size_t)},
    "feniko_status": {ctypes.c_int},
    "feniko_kind*": {ctypes.POINTER(ctypes.c_int)},
    "feniko_schedule": {ctypes.c_int},
    "int": {ctypes.c_int},
    "uint64_t": {ctypes.c_uint64},
    "feniko_capital_code": {ctypes.c_int},
    "feniko_check_kind": {ctypes.c_int},
}
# The header's structures, as fields and as pointers.
C_TYPES.update({name: {structure} for name, structure in _contract.STRUCTURES.items()})
C_TYPES.update({name + "*": {ctypes.POINTER(structure)}
                for name, structure in _contract.STRUCTURES.items()})


def header_constants(header):
    constants = {name: int(value) for name, value in re.findall(r"#define (FENIKO_\w+) (\d+)", header)}
    constants.update(
        {name: int(value) for name, value in re.findall(r"\b(FENIKO_[A-Z0-9_]+) = (\d+)", header)})
    return constants


def header_functions(header):
    functions = {}
    for result, name, parameters in re.findall(
            r"FENIKO_API ([\w ]+\*?) (feniko_\w+)\(([^)]*)\) FENIKO_NOTHROW;", header):
        types = []
        for parameter in parameters.split(","):
            parameter = " ".join(parameter.split())
            if parameter in ("void", ""):
                continue
            array = parameter.endswith("]")  # a parameter of array type is a pointer
            parameter = re.sub(r"\[\w+\]$", "", parameter)
            c_type, pointer, _ = re.match(r"(.+?)\s*(\**)\s*(\w+)$", parameter).groups()
            types.append(c_type + pointer + ("*" if array else ""))
        functions[name] = (result.strip().replace(" *", "*"), types)
    return functions


def header_structures(header):
    """Each structure's fields, (C type, name) in order."""
    without_comments = re.sub(r"/\*.*?\*/", "", header, flags=re.S)
    return {
        name: re.findall(r"(\w+) (\w+);", body)
        for name, body in re.findall(r"typedef struct (\w+) \{([^}]*)\} \1;", without_comments)
    }


def test_constants_agree_with_the_header(header):
    declared = {name: value for name, value in vars(_contract).items() if name.startswith("FENIKO_")}
    assert declared == header_constants(header)


def test_functions_agree_with_the_header(header):
    functions = header_functions(header)
    assert set(functions) == set(_contract.FUNCTIONS)
    for name, (result, parameters) in functions.items():
        declared_result, declared_parameters = _contract.FUNCTIONS[name]
        if result == "const char*":
            assert declared_result is ctypes.c_char_p, name
        else:
            assert declared_result in C_TYPES[result], name
        assert len(parameters) == len(declared_parameters), name
        for i, (c_type, declared) in enumerate(zip(parameters, declared_parameters)):
            assert declared in C_TYPES[c_type], f"{name}, parameter {i}: {c_type}"


def test_structures_agree_with_the_header(header):
    structures = header_structures(header)
    assert set(structures) == set(_contract.STRUCTURES)
    for name, fields in structures.items():
        declared = _contract.STRUCTURES[name]._fields_
        assert [field for _, field in fields] == [field for field, _ in declared], name
        for (c_type, field), (_, declared_type) in zip(fields, declared):
            assert declared_type in C_TYPES[c_type], f"{name}.{field}: {c_type}"


def test_the_library_is_the_module_version():
    assert feniko.version() == feniko.__version__


def test_the_module_is_python_3_8():
    # LibreOffice for Windows brings its own Python 3.8.
    for source in (pathlib.Path(feniko.__file__).parent).glob("*.py"):
        ast.parse(source.read_text(encoding="utf-8"), str(source), feature_version=(3, 8))
