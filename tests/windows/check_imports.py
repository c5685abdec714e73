#!/usr/bin/env python3
"""Each Windows program needs nothing but DLLs that every Windows has: its C and C++ runtimes
and thread library are linked in. The DLLs that only a screen reader's questions need are
loaded when one first asks, so no program imports them. Reads the import table with the
toolchain's objdump.

Usage: check_imports.py OBJDUMP PROGRAM...
Prints 'N passed, N failed'; exit status 0 when every program passes.
"""

import re
import subprocess
import sys

# Windows' own DLLs that the programs may import.
SYSTEM_DLLS = {
    "kernel32.dll", "user32.dll", "gdi32.dll", "comctl32.dll", "shell32.dll", "version.dll",
    "advapi32.dll", "msvcrt.dll", "uxtheme.dll",
}
# Loaded on first use, never at start.
ON_DEMAND_DLLS = {"ole32.dll", "oleacc.dll", "oleaut32.dll"}


def main():
    objdump, *programs = sys.argv[1:]
    failed = 0
    for program in programs:
        dump = subprocess.run([objdump, "-p", program], capture_output=True, text=True, check=True)
        dlls = {name.lower() for name in re.findall(r"DLL Name: (\S+)", dump.stdout)}
        foreign = sorted(dlls - SYSTEM_DLLS)
        if not dlls or foreign:
            failed += 1
            on_demand = " (loaded on first use, not imported)" if dlls & ON_DEMAND_DLLS else ""
            print(f"FAIL {program}: imports {', '.join(foreign) or 'nothing'}{on_demand}")
        else:
            print(f"ok   {program}: {', '.join(sorted(dlls))}")
    print(f"{len(programs) - failed} passed, {failed} failed")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
