#!/usr/bin/env python3
"""Reads what `strace -f -y -e trace=openat,rename,renameat,renameat2,unlink,unlinkat,mkdir,mkdirat,fsync,fdatasync`
wrote of a run of the program, and says, for each journal of a change (velk.giornale.*), whether
every folder in which the change created, renamed or deleted a file was synced (fsync of the
folder) after that and before the journal went. A folder that was not is what a power cut could
take back while the journal that would have put it right is already gone.

    strace -f -y -o run.trace -e trace=... build/tests/velk-scenario PROG SCENARIO
    tools/sincronie.py run.trace

Exit status 1 when a journal went before one of its folders was synced.
"""
import os
import re
import sys

GIORNALE = re.compile(r"velk\.giornale\.[0-9a-f]+$")
# pid, call, arguments, result; a call that another thread's interrupts is listed
# "<unfinished ...>" and taken as done (its "resumed" line is not read).
RIGA = re.compile(r"^(\d+)\s+(\w+)\((.*?)(?:\)\s+=\s+(-?\d+).*|\s*<unfinished \.\.\.>)$")
# A path in quotes, or a descriptor with its path (-y): 3</a/b>
VIRGOLETTE = re.compile(r'"((?:[^"\\]|\\.)*)"')
# Scratch files that a window writes beside a change and that nothing reads again: no part of it.
SCARTI = (" squares temp.txt",)
DESCRITTORE = re.compile(r"(-?\d+|AT_FDCWD)<([^>]*)>")


def percorsi(argomenti):
    """The paths a call names, each made absolute with its descriptor's folder where relative."""
    out = []
    cartella = None
    for pezzo in re.split(r",\s*", argomenti):
        d = DESCRITTORE.match(pezzo)
        if d:
            cartella = d.group(2)
            continue
        v = VIRGOLETTE.match(pezzo)
        if v:
            p = bytes(v.group(1), "utf-8").decode("unicode_escape").encode("latin-1").decode("utf-8", "replace")
            if not os.path.isabs(p) and cartella:
                p = os.path.join(cartella, p)
            out.append(os.path.normpath(p))
    return out


def main(file):
    # journal -> (the process that writes it, {folder: changed since its last sync}); a trace
    # may hold several programs at once (a test's runs), each with its own journals.
    aperti = {}
    problemi = []
    giornali = 0
    esistenti = set()  # files the trace has seen there (read, written or renamed to)
    ripristinati = 0
    with open(file, encoding="utf-8", errors="replace") as f:
        for riga in f:
            m = RIGA.match(riga)
            if not m or (m.group(4) is not None and int(m.group(4)) < 0):
                continue
            pid, chiamata, argomenti = m.group(1), m.group(2), m.group(3)
            suoi = [cartelle for (chi, cartelle) in aperti.values() if chi == pid]
            cambiate = []
            if chiamata == "openat":
                cambiate = percorsi(argomenti)[:1]
                # Opened with O_CREAT, a file the trace has seen already is not created: an
                # append to a file that is there changes no name in its folder.
                if cambiate and "O_CREAT" in argomenti and "O_EXCL" not in argomenti and cambiate[0] in esistenti:
                    continue
                if cambiate:
                    esistenti.add(cambiate[0])
                if "O_CREAT" not in argomenti:
                    # A start that reads a journal left behind puts its files back: from there on
                    # the journal is that start's, with what it changes itself.
                    if cambiate and GIORNALE.match(os.path.basename(cambiate[0])):
                        aperti[cambiate[0]] = (pid, {})
                        ripristinati += 1
                    continue
            elif chiamata in ("rename", "renameat", "renameat2"):
                cambiate = percorsi(argomenti)[:2]
            elif chiamata in ("unlink", "unlinkat", "mkdir", "mkdirat"):
                cambiate = percorsi(argomenti)[:1]
            elif chiamata == "fsync":
                d = DESCRITTORE.match(argomenti)
                if d:
                    for cartelle in suoi:
                        if d.group(2) in cartelle:
                            cartelle[d.group(2)] = False
                continue
            if chiamata in ("unlink", "unlinkat"):
                esistenti.difference_update(cambiate)
            elif chiamata.startswith("rename") and len(cambiate) == 2:
                esistenti.discard(cambiate[0])
                esistenti.add(cambiate[1])
            for p in cambiate:
                nome = os.path.basename(p)
                if nome.split(".velk~")[0] in SCARTI:
                    continue
                if GIORNALE.match(nome):
                    if chiamata == "openat":
                        aperti[p] = (pid, {})
                        giornali += 1
                    elif chiamata in ("unlink", "unlinkat") and p in aperti:
                        for cartella, da_sincronizzare in aperti.pop(p)[1].items():
                            if da_sincronizzare:
                                problemi.append(f"{p}: {cartella} changed and not synced before the journal went")
                    continue
                for cartelle in suoi:
                    cartelle[os.path.dirname(p)] = True
    print(f"{giornali} journals written, {ripristinati} read by a start, {len(problemi)} folders not synced in time")
    for p in problemi:
        print("  " + p)
    return 1 if problemi else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
