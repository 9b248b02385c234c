#!/usr/bin/env python3
"""The annual rankings computed a second time, apart from the program, for its tests.

    modello_annuale.py anni STORE YEAR OUT [--non-ordinati]
        every annual ranking file that the annual window's chains leave, built from the
        month copies in the annual store folder STORE, written under OUT as the program
        writes them under its contest folder (OUT/2HB/2HB Classifica Annuale.txt, ...,
        OUT/Sezioni_DUNO/Sezioni DUNO Annuale.txt); sorted, unless --non-ordinati.

    modello_annuale.py check-workbook XLSX FOGLIO FILE [FOGLIO FILE ...] [--sezioni]
        every data cell of the named sheets of the workbook against the sorted annual file
        each was made from; prints what differs and exits with 1 when anything does.

The merge follows the steps as the ranking's rules tell them, month by month on the
whole file: each month's entries compared with every line present before the month, new
keys appended, then every line padded or cut to the month's length. It shares nothing
with the program's own code.
"""

import os
import re
import sys

MESI = ["gennaio", "febbraio", "marzo", "aprile", "maggio", "giugno", "luglio", "agosto",
        "settembre", "ottobre", "novembre", "dicembre"]


def leggi(cartella, nome):
    """The lines of the file `nome` of `cartella`, found whatever its letter case; None when missing."""
    try:
        voci = os.listdir(cartella)
    except FileNotFoundError:
        return None
    for v in voci:
        if v.lower() == nome.lower():
            with open(os.path.join(cartella, v), "rb") as f:
                testo = f.read().decode("cp1252")
            righe = re.split(r"\r\n|\r|\n", testo)
            if righe and righe[-1] == "":
                righe.pop()
            return righe
    return None


def scrivi(percorso, righe):
    os.makedirs(os.path.dirname(percorso), exist_ok=True)
    with open(percorso, "wb") as f:
        f.write("".join(r + "\r\n" for r in righe).encode("cp1252"))


def val(testo):
    """The number at the start of a text, blanks skipped wherever they stand."""
    t = testo.replace(" ", "").replace("\t", "")
    m = re.match(r"[+-]?(\d+\.?\d*|\.\d+)", t)
    return float(m.group(0)) if m else 0.0


def chiave_call(campo):
    k = campo[:12]
    if "/" in k:
        k = (k[:k.index("/")] + " " * 13)[:12]
    return k.ljust(12)


def voci(tipo, righe):
    if righe is None:
        return None
    if tipo == "classifica":
        righe = righe[1:]
    out = []
    for r in righe:
        if tipo == "sezioni":
            out.append((r[:20].ljust(20), r[32:38].ljust(6)))
        elif tipo == "overall":
            out.append((chiave_call(r), r[76:82].ljust(6)))
        else:
            out.append((chiave_call(r), r[126:132].ljust(6)))
    return out


def unisci(mesi, larghezza, riempimento_febbraio):
    annuale = []
    if mesi[0] is not None:
        annuale = [k + p + "  " for k, p in mesi[0]]
    for m in range(2, 13):
        righe = list(annuale)
        chiavi = [r[:larghezza] for r in righe]
        presenti = len(righe)
        for k, p in mesi[m - 1] or []:
            trovato = False
            for j in range(presenti):
                if chiavi[j] == k:
                    righe[j] += p + "  "
                    trovato = True
            if not trovato:
                righe.append(k + " " * (8 * (m - 1)) + p + "  ")
        riempimento = riempimento_febbraio if m == 2 else 8
        for j, r in enumerate(righe):
            if len(r) < larghezza + 1 + 8 * (m - 1):
                r += " " * riempimento
            if len(r) > larghezza + 8 * m:
                r = r[:larghezza + 8 * m]
            righe[j] = r
        annuale = righe
    return annuale


def numero(x):
    return str(int(x)) if x == int(x) else repr(x)


def totali(righe, larghezza, lettura, soglia):
    out = []
    for r in righe:
        valori = [val(r[larghezza + 8 * k: larghezza + 8 * k + lettura]) for k in range(12)]
        mesi = sum(1 for v in valori if v > soglia)
        somma = numero(sum(valori))
        if len(r) <= larghezza + 97:
            r = (r + " " * 110)[:larghezza + 96]
        spazi = 9 - len(somma) if len(somma) <= 7 else 1
        out.append(r + (" " + str(mesi)).ljust(6) + somma + " " * spazi + somma)
    return out


def ordina(righe, colonna, larghezza):
    chiavi = [val(r[colonna - 1: colonna - 1 + larghezza]) for r in righe]
    indice = list(range(len(righe)))
    for i in range(len(righe) - 1):
        for j in range(i + 1, len(righe)):
            if chiavi[indice[i]] < chiavi[indice[j]]:
                indice[i], indice[j] = indice[j], indice[i]
    out = []
    for n, i in enumerate(indice, 1):
        rango = str(n)
        out.append(rango + " " * max(1, 4 - len(rango)) + righe[i])
    return out


def corse(anno):
    """Every ranking a chain makes: its output path, its copies, how they are read."""
    for codice, banda in [("1HB", "50M"), ("2HB", "144"), ("3HB", "432"), ("4HB", "1K3"),
                          ("1EC", "50M"), ("2EC", "144"), ("3EC", "432"), ("4EC", "1K3")]:
        yield (f"{codice}/{codice} Classifica Annuale.txt",
               [f"{codice} Classifica Mensile {banda} {m} {anno} x annuale.txt" for m in MESI],
               "classifica", 15 if codice.endswith("EC") else 8)
    for codice in ["2HB", "2EC", "3HB", "3EC"]:
        for classe in ["HI-Power", "LO-Power"]:
            yield (f"{codice}/{codice} {classe} Classifica Annuale.txt",
                   [f"{codice} {classe} {m} {anno}.cla" for m in MESI], "potenza", 8)
    for codice, banda in [("5HB", "23H"), ("5EC", "23E")]:
        yield (f"{codice}/{codice} Classifica Annuale.txt",
               [f"{codice} Classifica mensile {banda} {m} {anno} x annuale.txt" for m in MESI], "overall", 8)
    yield ("Sezioni_DUNO/Sezioni DUNO Annuale.txt",
           [f"Classifica DUNO {m} {anno} x annuale.txt" for m in MESI], "sezioni", 8)


def anni(store, anno, out, ordinati):
    for percorso, copie, tipo, febbraio in corse(anno):
        mesi = [voci(tipo, leggi(store, c)) for c in copie]
        if tipo == "sezioni":
            righe = totali(unisci(mesi, 20, febbraio), 20, 7, 1)
            if ordinati:
                righe = ordina(righe, 132, 8)
        else:
            righe = totali(unisci(mesi, 12, febbraio), 12, 6, 0)
            if ordinati:
                righe = ordina(righe, 124, 7)
        scrivi(os.path.join(out, percorso), righe)


def testo_cella(v):
    if v is None:
        return ""
    if isinstance(v, float) and v == int(v):
        return str(int(v))
    return str(v)


def atteso(testo):
    """A cut field as the sheet holds it: a number when it reads as one, else the text as it
    stands, blanks included (an empty text leaves the cell empty)."""
    t = testo.strip()
    if re.fullmatch(r"[+-]?\d+(\.\d+)?", t):
        return testo_cella(float(t))
    return testo


def check_workbook(percorso, coppie, sezioni):
    import openpyxl
    libro = openpyxl.load_workbook(percorso)
    errori = []
    for nome, file in coppie:
        foglio = libro[nome]
        with open(file, "rb") as f:
            righe = [r for r in re.split(r"\r\n|\r|\n", f.read().decode("cp1252"))]
        if righe and righe[-1] == "":
            righe.pop()
        # Rows from 5: each line once, in file order; the page heads of longer sheets (six
        # rows every 41) are passed over.
        r = 5
        for n, riga in enumerate(righe, 1):
            while r >= 40 and (r - 40) % 41 in (0, 1, 2, 3, 4, 5):
                r += 1
            if sezioni:
                campi = [n, riga[4:24].strip()] + [riga[24 + 8 * k: 31 + 8 * k].strip() for k in range(12)] + \
                        [" ", riga[120:123].strip(), " ", riga[135:143].strip()]
            else:
                campi = [n, riga[4:16]] + [riga[16 + 8 * k: 22 + 8 * k] for k in range(12)] + \
                        [" ", riga[112:115], " ", riga[118:125]]
            for c, valore in enumerate(campi, 1):
                attesa = testo_cella(float(valore)) if isinstance(valore, int) else atteso(valore)
                if c in (15, 17):
                    attesa = " "
                trovata = testo_cella(foglio.cell(row=r, column=c).value)
                if trovata != attesa:
                    errori.append(f"{nome}!R{r}C{c}: {trovata!r} in place of {attesa!r}")
            r += 1
    for e in errori[:50]:
        print(e, file=sys.stderr)
    return 1 if errori else 0


def fatti(percorso, richiesta):
    """What another program reads of an annual workbook: one fact a line."""
    import json
    import zipfile
    from xml.etree import ElementTree as ET
    import openpyxl
    from openpyxl.utils import get_column_letter
    celle = json.loads(richiesta)
    libro = openpyxl.load_workbook(percorso)
    z = zipfile.ZipFile(percorso)
    ns = {"m": "http://schemas.openxmlformats.org/spreadsheetml/2006/main",
          "r": "http://schemas.openxmlformats.org/officeDocument/2006/relationships"}
    stringhe = ET.fromstring(z.read("xl/sharedStrings.xml")).findall("m:si", ns) if "xl/sharedStrings.xml" in z.namelist() else []
    rels = {r.get("Id"): r.get("Target") for r in ET.fromstring(z.read("xl/_rels/workbook.xml.rels"))}
    xml = {}
    rels_foglio = {}
    for sh in ET.fromstring(z.read("xl/workbook.xml")).find("m:sheets", ns):
        rels_foglio[sh.get("name")] = rels[sh.get("{%s}id" % ns["r"])]
        xml[sh.get("name")] = ET.fromstring(z.read("xl/" + rels_foglio[sh.get("name")].lstrip("/").replace("xl/", "")))
    print("sheets", ",".join(libro.sheetnames))
    print("active", libro.active.title)

    def colore(c):
        if c is None:
            return "-"
        return c.rgb if c.type == "rgb" else "%s:%s" % (c.type, c.value)

    for ws in libro.worksheets:
        if ws.title not in celle:
            continue
        print("[%s]" % ws.title)
        for ref in celle[ws.title]:
            c = ws[ref]
            f, b = c.font, c.border
            lati = ",".join((s.style or "-") for s in (b.left, b.right, b.top, b.bottom))
            riempimento = c.fill.fgColor.rgb if c.fill.fill_type == "solid" else "-"
            print("%s %s %r | %s %g%s%s %s | fill %s | border %s | align %s,%s | %s" % (
                ref, type(c.value).__name__, c.value, f.name, f.sz, " b" if f.b else "", " i" if f.i else "",
                colore(f.color), riempimento, lati, c.alignment.horizontal or "-", c.alignment.vertical or "-",
                c.number_format))
            x = xml[ws.title].find(".//m:c[@r='%s']" % ref, ns)
            if x is not None and x.get("t") == "s":
                parti = []
                for r in stringhe[int(x.find("m:v", ns).text)].findall("m:r", ns):
                    p = r.find("m:rPr", ns)
                    stile = ("b" if p.find("m:b", ns) is not None else "") + ("i" if p.find("m:i", ns) is not None else "")
                    col = p.find("m:color", ns)
                    parti.append("%r %s %s %s %s" % (r.find("m:t", ns).text, p.find("m:rFont", ns).get("val"),
                                 p.find("m:sz", ns).get("val"), stile or "-",
                                 col.get("rgb") if col is not None and col.get("rgb") else
                                 ("theme:" + col.get("theme") if col is not None else "-")))
                if parti:
                    print("runs", ref, " / ".join(parti))
        print("merges", " ".join(sorted(str(m) for m in ws.merged_cells.ranges)))

        def larghezza(i):
            for d in ws.column_dimensions.values():
                if d.min and d.max and d.min <= i <= d.max and d.width:
                    return "%g" % round(d.width - 0.85546875, 2)
            return "-"
        print("widths", " ".join("%s=%s" % (get_column_letter(i), larghezza(i)) for i in range(1, 28)))
        print("heights", " ".join("%d=%s" % (r, ws.row_dimensions[r].height) for r in (1, 2, 3, 4, 5, 450, 451)))
        print("breaks", [b.id + 1 for b in ws.row_breaks.brk])
        m = ws.page_margins
        print("margins %.4f %.4f %.4f %.4f %.4f %.4f" % (m.left, m.right, m.top, m.bottom, m.header, m.footer))
        print("page", ws.page_setup.orientation, "centred", ws.print_options.horizontalCentered,
              ws.print_options.verticalCentered, "gridlines", ws.sheet_view.showGridLines)
        print("footer [%s] [%s] [%s]" % (ws.oddFooter.left.text, ws.oddFooter.center.text, ws.oddFooter.right.text))
        print("headings", [r for r in range(1, ws.max_row + 1) if ws.cell(r, 1).value == "n°"])
        # The drawings as pictures anchored to their cells: the shape's name and the cell of
        # its top-left corner.
        disegni = []
        foglio = "xl/" + rels_foglio[ws.title].lstrip("/").replace("xl/", "")
        rels_nome = foglio.replace("worksheets/", "worksheets/_rels/") + ".rels"
        if rels_nome in z.namelist():
            for r in ET.fromstring(z.read(rels_nome)):
                if r.get("Type", "").endswith("/drawing"):
                    d = ET.fromstring(z.read("xl/" + r.get("Target").replace("../", "")))
                    xdr = "{http://schemas.openxmlformats.org/drawingml/2006/spreadsheetDrawing}"
                    for a in d:
                        f = a.find(xdr + "from")
                        nome = a.find(".//" + xdr + "cNvPr")
                        disegni.append("%s@%s%d" % (nome.get("descr") or nome.get("name"),
                                                    get_column_letter(int(f.find(xdr + "col").text) + 1),
                                                    int(f.find(xdr + "row").text) + 1))
        print("pictures", " ".join(disegni))
    return 0


def main(argv):
    if len(argv) == 3 and argv[0] == "fatti":
        return fatti(argv[1], argv[2])
    if len(argv) >= 4 and argv[0] == "anni":
        anni(argv[1], argv[2], argv[3], "--non-ordinati" not in argv)
        return 0
    if len(argv) >= 4 and argv[0] == "check-workbook":
        sezioni = "--sezioni" in argv
        resto = [a for a in argv[2:] if a != "--sezioni"]
        return check_workbook(argv[1], list(zip(resto[0::2], resto[1::2])), sezioni)
    print(__doc__)
    return 2


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
