#!/usr/bin/python3
"""The shipped program holds only the game: no switch, hook or symbol that only
tests or benchmarks use.

    shipped_binary_test.py PROGRAM [BUILD_DIR]

Looks at the built binary with binutils (nm, objdump, readelf), one check a
row of the table at the end:
- it names none of the project's own environment variables (TESSIMO_...):
  the game reads only the variables its manual and the toolkit document;
- it asks the C library nothing about its heap (mallinfo, malloc_stats, ...):
  measuring memory is a benchmark's business, from outside;
- it defines no function of its own with C linkage beyond main: such a name is
  there only for somebody outside to find (a debugger or profiler to stop at);
- every function of the game's own code (namespace tessimo) in the binary is
  called, jumped to or taken the address of somewhere in it, or inlined into
  another function: code that only the tests call belongs to the tests. A
  function inlined where it is used keeps an out-of-line copy for other files
  (the tests) to call; the debug information tells where it went, the
  binary's own or, in a build without it (Release), that of its object file
  compiled again with -g from BUILD_DIR's compile_commands.json (-g changes
  no code that GCC makes).
"""
import json
import os
import re
import shlex
import subprocess
import sys
import tempfile

OWN_VARIABLE = re.compile(rb"TESSIMO_[A-Z0-9_]+")
HEAP_QUERIES = re.compile(r"^(mallinfo2?|malloc_stats|malloc_info|malloc_usable_size)(@.*)?$")
# What the compiler, the C runtime, the sanitizers and Qt's resource compiler put
# into a program.
TOOLCHAIN = re.compile(r"^(main|_start|_init|_fini|frame_dummy|register_tm_clones|"
                       r"deregister_tm_clones|__do_global_dtors_aux|_GLOBAL__sub_I_.*|"
                       r"_sub_[DI]_\d+_\d+|"
                       r"__libc_csu_.*|_dl_relocate_static_pie|data_start)(\.cold)?$")


def tool(*argv):
    return subprocess.run(argv, capture_output=True, text=True, check=True).stdout


def own_variables(program, build_dir):
    with open(program, "rb") as f:
        names = sorted({m.decode() for m in OWN_VARIABLE.findall(f.read())})
    return [f"names the environment variable {n}" for n in names]


def heap_queries(program, build_dir):
    imported = (line.split()[-1] for line in tool("nm", "-D", "--undefined-only", program).splitlines())
    return [f"asks the C library about its heap: {name}" for name in imported
            if HEAP_QUERIES.match(name)]


def c_linkage(program, build_dir):
    faults = []
    for line in tool("nm", "--defined-only", program).splitlines():
        address, kind, name = line.split(maxsplit=2)
        if kind in "tTwW" and not name.startswith("_Z") and not TOOLCHAIN.match(name):
            faults.append(f"defines the C function {name}")
    return faults


def inlined(binary):
    """Mangled names of the functions whose code the compiler put into another
    one, as the debug information of an object or program tells."""
    found = set()
    current = None
    for line in tool("objdump", "-d", "-l", "--inlines", binary).splitlines():
        m = re.match(r"^[0-9a-f]+ <(.*)>:$", line)
        if m:
            current = m.group(1)
            continue
        # The function a line of code comes from, and each one it is inlined by.
        m = re.match(r"^(\S+)\(\):$", line) or re.match(r"^inlined by .* \((\S+)\)$", line)
        if m and m.group(1) != current:
            found.add(m.group(1))
    return found


def has_debug_info(binary):
    return " .debug_info " in tool("readelf", "-SW", binary)


def compile_commands(build_dir):
    """(folder, arguments, object file) of each compilation in the build."""
    with open(os.path.join(build_dir, "compile_commands.json"), encoding="utf-8") as f:
        for entry in json.load(f):
            argv = entry["arguments"] if "arguments" in entry else shlex.split(entry["command"])
            if "-o" in argv:
                yield entry["directory"], argv, os.path.join(entry["directory"], argv[argv.index("-o") + 1])


def with_debug_info(argv, output):
    """The compile command, with -g, writing OUTPUT and no dependency file."""
    kept, skip = [], False
    for arg in argv:
        if skip:
            skip = False
        elif arg in ("-o", "-MF", "-MT", "-MQ"):
            skip = True
        elif arg not in ("-MD", "-MMD"):
            kept.append(arg)
    return kept + ["-g", "-o", output]


def inlined_when_compiled_with_debug_info(build_dir, names):
    """Of these mangled names, those that the objects defining them inline
    into another function, as each object compiled again with -g tells."""
    found = set()
    with tempfile.TemporaryDirectory() as work:
        for i, (folder, argv, obj) in enumerate(compile_commands(build_dir)):
            if not os.path.exists(obj):
                continue
            defined = {line.split()[-1] for line in tool("nm", "--defined-only", obj).splitlines()}
            if not names & defined:
                continue
            again = os.path.join(work, f"{i}.o")
            subprocess.run(with_debug_info(argv, again), cwd=folder, check=True)
            found |= names & inlined(again)
    return found


def unreached(program, build_dir):
    """Functions in namespace tessimo that nothing in the binary uses."""
    functions = {}
    mangled = {}
    # In the symbol table's own order (-p), the same for both.
    for plain, demangled in zip(tool("nm", "-p", "--defined-only", program).splitlines(),
                                tool("nm", "-p", "-C", "--defined-only", program).splitlines()):
        m = re.match(r"([0-9a-f]+) [tTwW] (tessimo::.*)$", demangled)
        # Unoptimised builds emit destructor variants nobody can call (an abstract class's).
        if m and "::~" not in m.group(2):
            functions.setdefault(int(m.group(1), 16), []).append(m.group(2))
            mangled.setdefault(int(m.group(1), 16), []).append(plain.split()[-1])
    used = set()
    current = None
    for line in tool("objdump", "-d", "--no-show-raw-insn", program).splitlines():
        m = re.match(r"^([0-9a-f]+) <.*>:$", line)
        if m:
            current = int(m.group(1), 16)
            continue
        # Call and jump targets, and rip-relative addresses ("# 1234 <name>").
        used.update(a for a in (int(t, 16) for t in re.findall(r"\b([0-9a-f]+) <", line))
                    if a != current)
    # Addresses in data (vtables, constructor lists, function tables) are relocated.
    for line in tool("readelf", "-rW", program).splitlines():
        fields = line.split()
        if len(fields) >= 4 and fields[2].endswith("_RELATIVE"):
            used.add(int(fields[3], 16))
    unused = [address for address in sorted(functions) if address not in used]
    if not unused:
        return []
    # Called from the same file, a function may live on inlined into its caller
    # and also as a copy of its own for other files (the tests) to call.
    note = ""
    if has_debug_info(program):
        elsewhere = inlined(program)
    elif build_dir:
        elsewhere = inlined_when_compiled_with_debug_info(
            build_dir, {name for address in unused for name in mangled[address]})
    else:
        elsewhere = set()
        note = " (no debug information to tell whether it is inlined: give the build folder)"
    return [f"holds {' = '.join(functions[address])}, which nothing in it calls{note}"
            for address in unused if not elsewhere.intersection(mangled[address])]


CHECKS = {
    "own environment variables": own_variables,
    "heap queries": heap_queries,
    "C linkage": c_linkage,
    "functions nothing calls": unreached,
}


def main():
    program = sys.argv[1]
    build_dir = sys.argv[2] if len(sys.argv) > 2 else None
    faults = []
    for name, check in CHECKS.items():
        found = check(program, build_dir)
        print(f"{name}: {'; '.join(found) if found else 'none'}")
        faults += found
    if faults:
        sys.exit(f"{program} holds more than the game")


if __name__ == "__main__":
    main()
