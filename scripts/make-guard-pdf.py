#!/usr/bin/env python3
"""make-guard-pdf.py LINES PDF: writes a PDF of US Letter pages of Courier lines set where LINES says.

Each line of LINES is "X Y TEXT" (PDF units, y up), with "size=N", "rise=N" or "font=bold" before TEXT for a
run in another size, raised off its baseline or in Courier's bold face; a line "page" starts the next page; a
line opening with "#" is a remark. A run drawn after another on the same baseline is set where its X says, as
another program sets a word in another size. The text is UTF-8 of the characters Windows Latin 1 holds, the font's encoding."""
import re
import sys

LINE = re.compile(r"^(-?[\d.]+) (-?[\d.]+) ((?:(?:size|rise|font)=\S+ )*)(.*)$")


def escaped(text):
    return text.replace("\\", "\\\\").replace("(", "\\(").replace(")", "\\)").encode("cp1252")


def pages_of(source):
    pages = [[]]
    for raw in source.splitlines():
        if raw.startswith("#") or not raw.strip():
            continue
        if raw.strip() == "page":
            pages.append([])
            continue
        match = LINE.match(raw)
        if not match:
            sys.exit(f"not a line: {raw!r}")
        x, y, settings, text = match.groups()
        setting = dict(item.split("=") for item in settings.split())
        font = b"/F2" if setting.get("font") == "bold" else b"/F1"
        pages[-1].append(b"%s %s Tf %s Ts 1 0 0 1 %s %s Tm (%s) Tj" % (
            font, setting.get("size", "12").encode(), setting.get("rise", "0").encode(), x.encode(), y.encode(),
            escaped(text)))
    return pages


def pdf_of(pages):
    kids = " ".join(f"{5 + 2 * k} 0 R" for k in range(len(pages)))
    objects = [b"<< /Type /Catalog /Pages 2 0 R >>",
               f"<< /Type /Pages /Kids [ {kids} ] /Count {len(pages)} >>".encode(),
               b"<< /Type /Font /BaseFont /Courier /Subtype /Type1 /Encoding /WinAnsiEncoding >>",
               b"<< /Type /Font /BaseFont /Courier-Bold /Subtype /Type1 /Encoding /WinAnsiEncoding >>"]
    for k, page in enumerate(pages):
        content = b"BT\n" + b"\n".join(page) + b"\nET"
        objects.append(f"<< /Type /Page /MediaBox [ 0 0 612 792 ] /Contents {6 + 2 * k} 0 R /Resources << "
                       f"/Font << /F1 3 0 R /F2 4 0 R >> >> /Parent 2 0 R >>".encode())
        objects.append(b"<< /Length %d >>\nstream\n%s\nendstream" % (len(content), content))
    out = b"%PDF-1.3\n"
    offsets = []
    for number, body in enumerate(objects, 1):
        offsets.append(len(out))
        out += b"%d 0 obj\n%s\nendobj\n" % (number, body)
    table = len(out)
    out += b"xref\n0 %d\n0000000000 65535 f \n" % (len(objects) + 1)
    out += b"".join(b"%010d 00000 n \n" % offset for offset in offsets)
    out += b"trailer\n<< /Size %d /Root 1 0 R >>\nstartxref\n%d\n%%%%EOF\n" % (len(objects) + 1, table)
    return out


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    with open(sys.argv[1], encoding="utf-8") as source:
        pdf = pdf_of(pages_of(source.read()))
    with open(sys.argv[2], "wb") as target:
        target.write(pdf)
