#!/usr/bin/env python3
"""pdf-import-table.py [--build DIR] [--corpus DIR] [--round-trip] [--write]

How many of each PDF's paragraphs the PDF import brings back whole and in order, one row a PDF:
  - every guard PDF in tests/data/pdf-import against the paragraphs beside it (an "outline-" one imported as an
    outline, its steps' titles among its paragraphs),
  - every PDF of the real corpus against the paragraphs our FDX import reads from the script it was made from,
    imported as a script and as an outline (its steps' titles among its paragraphs),
  - our own PDFs of every FDX of the corpus (those beside its PDFs and those it holds for our exports alone),
    written by our export of the script our FDX import read with its steps' titles and numbers and its scene
    numbers, and in the four variants a writer exports (the wizard's first choices as they are, content only,
    with scene numbers, step numbering off), each imported as a script and as an outline, and our own outline
    PDF of the sample project, imported as an outline,
  - with --round-trip, the long scripts the round-trip sessions write as our own PDFs and read back (those
    count paragraphs whole, in order or not, as the sessions do).
The import runs through build/test/bench/import_paragraphs, File > Import in the main window; the counting is the
corpus's count.py. The table is printed; with --write it replaces the table in the guard folder's README, whose
"before" column (the figures before the first change measured) it keeps. Rows that came back fewer than the
README's last figures are named, and so are the README's rows this run did not measure (the round trips aside,
without --round-trip): the script then exits with 1."""
import argparse
import pathlib
import re
import subprocess
import sys
import tempfile

ROOT = pathlib.Path(__file__).resolve().parent.parent
GUARD = ROOT / "tests" / "data" / "pdf-import"
README = GUARD / "README.md"
TABLE_START = "<!-- table -->"
TABLE_END = "<!-- end of table -->"
ROUND_TRIP = "our own PDF, round trip "


def run_jobs(tool, jobs):
    args = [str(tool)]
    for job in jobs:
        args += [str(part) for part in job]
    done = subprocess.run(args, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True)
    for line in done.stderr.splitlines():
        if line.startswith(("message:", "failed:")) and "File Export Successful" not in line:
            print(line, file=sys.stderr)
    done.check_returncode()


def guard_rows(work):
    rows = []
    for pdf in sorted(GUARD.glob("*.pdf")):
        mode = "outline" if pdf.name.startswith("outline-") else "script"
        rows.append((pdf.name, mode, pdf, pdf.with_suffix(".txt"), work / (pdf.stem + ".got")))
    return rows


# Our own PDFs of each script: the name a row gives the variant, and the export job that writes it.
OWN_VARIANTS = [
    ("", "script-pdf"),
    (", as it is", "script-pdf-as-it-is"),
    (", content only", "script-pdf-content-only"),
    (", with scene numbers", "script-pdf-scene-numbers"),
    (", step numbering off", "script-pdf-no-step-numbers"),
]
IMPORT_MODES = ("script", "outline")


def corpus_fdxs(corpus):
    return sorted(corpus.glob("*/*.fdx"))


def corpus_scripts(corpus):
    """Each corpus PDF with the FDX it was made from: the one beside it, or the one of its name elsewhere."""
    fdxs = {fdx.stem: fdx for fdx in corpus_fdxs(corpus)}
    return [(pdf, fdxs[pdf.stem]) for pdf in sorted(corpus.glob("*/*.pdf")) if pdf.stem in fdxs]


def script_name(fdx):
    return fdx.parent.name + "/" + fdx.stem


def measured_rows(tool, corpus, work, sample):
    """Imports every PDF the table measures and returns its rows: name, mode, want file, got file."""
    wants = {fdx: work / (fdx.parent.name + "-" + fdx.stem + ".want") for fdx in corpus_fdxs(corpus)}
    ours = [(fdx, variant, job, work / f"ours-{fdx.parent.name}-{fdx.stem}-{job}.pdf")
            for fdx in wants for variant, job in OWN_VARIANTS]
    sample_pdf = work / "ours-sample-outline.pdf"
    run_jobs(tool, [("fdx", fdx, want) for fdx, want in wants.items()] +
             [(job, fdx, pdf) for fdx, _, job, pdf in ours] +
             ([("outline-pdf", sample, sample_pdf)] if sample.exists() else []))
    rows = guard_rows(work)
    for pdf, fdx in corpus_scripts(corpus):
        name = pdf.parent.name + "/" + pdf.name
        for mode in IMPORT_MODES:
            got = work / f"{pdf.parent.name}-{pdf.stem}.{mode}.got"
            rows.append((name, mode, pdf, wants[fdx], got))
    for fdx, variant, _, pdf in ours:
        for mode in IMPORT_MODES:
            rows.append(("our own PDF of " + script_name(fdx) + variant, mode, pdf, wants[fdx],
                         pdf.with_suffix(f".{mode}.got")))
    if sample.exists():
        rows.append(("our own outline PDF of the sample", "outline", sample_pdf,
                     pathlib.Path(str(sample_pdf) + ".txt"), sample_pdf.with_suffix(".got")))
    run_jobs(tool, [(mode, pdf, got) for _, mode, pdf, _, got in rows])
    return [(name, mode, want, got) for name, mode, _, want, got in rows]


def counted(corpus, rows):
    """Each row's paragraphs whole in order and its paragraphs, by count.py."""
    args = [sys.executable, str(corpus / "count.py")]
    for _, _, want, got in rows:
        args += [str(want), str(got)]
    output = subprocess.run(args, check=True, capture_output=True, text=True).stdout.splitlines()
    figures = []
    for line in output[:len(rows)]:
        match = re.search(r": (\d+) of (\d+) whole in order", line)
        figures.append((int(match.group(1)), int(match.group(2))))
    return figures


def round_trip_rows(build):
    """The round-trip sessions' figures, from their report lines."""
    e2e = build / "tests" / "e2e" / "test_e2e"
    output = subprocess.run([str(e2e), "--gtest_filter=*PdfRoundTrip*"], capture_output=True, text=True,
                            env={"QT_QPA_PLATFORM": "offscreen", "PATH": "/usr/bin:/bin"}).stdout
    return [(ROUND_TRIP + name, "script (whole)", int(kept), int(total))
            for name, kept, total in re.findall(r"\[walk\] (.+?): (\d+) of (\d+) paragraphs whole", output)]


def unmeasured(recorded_rows, measured, round_trip):
    """The recorded rows this run left out: a file or a variant gone from the measure. The round trips are
    measured only with --round-trip."""
    names = {(name, mode) for name, mode, _, _ in measured}
    return [(name, mode) for name, mode in recorded_rows
            if (name, mode) not in names and (round_trip or not name.startswith(ROUND_TRIP))]


def percent(kept, total):
    return f"{100.0 * kept / max(total, 1):.1f} %"


def recorded(text):
    """The README table's rows: name and mode to (before, now), each a "kept of total" text."""
    rows = {}
    for line in text.splitlines():
        cells = [cell.strip() for cell in line.strip().strip("|").split("|")]
        if len(cells) == 6 and re.match(r"\d+ of \d+", cells[4]):
            rows[(cells[0], cells[1])] = (cells[2], cells[4])
    return rows


def kept_of(cell):
    match = re.match(r"(\d+) of (\d+)", cell)
    return (int(match.group(1)), int(match.group(2))) if match else None


def table(rows, before):
    lines = ["| PDF | mode | before | before % | now | now % |", "|---|---|---|---|---|---|"]
    for name, mode, kept, total in rows:
        then = before.get((name, mode), ("", ""))[0] or f"{kept} of {total}"
        then_figures = kept_of(then)
        then_percent = percent(*then_figures) if then_figures else ""
        lines.append(f"| {name} | {mode} | {then} | {then_percent} | {kept} of {total} | "
                     f"{percent(kept, total)} |")
    # Rows this run did not measure (the round trips, without --round-trip) keep their last figures.
    for (name, mode), (then, now) in before.items():
        if not any((name, mode) == (row[0], row[1]) for row in rows):
            lines.append(f"| {name} | {mode} | {then} | {percent(*kept_of(then))} | {now} | "
                         f"{percent(*kept_of(now))} |")
    return "\n".join(lines)


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--build", type=pathlib.Path, default=ROOT / "build" / "test")
    parser.add_argument("--corpus", type=pathlib.Path, default=ROOT.parent / "shared" / "pdf-corpus")
    parser.add_argument("--round-trip", action="store_true")
    parser.add_argument("--write", action="store_true")
    options = parser.parse_args()
    tool = options.build / "bench" / "import_paragraphs"
    sample = options.build / "src" / "resources" / "Sample Project.slp"
    with tempfile.TemporaryDirectory() as work:
        rows = measured_rows(tool, options.corpus, pathlib.Path(work), sample)
        figures = counted(options.corpus, rows)
    measured = [(name, mode, kept, total) for (name, mode, _, _), (kept, total) in zip(rows, figures)]
    if options.round_trip:
        measured += round_trip_rows(options.build)
    readme = README.read_text(encoding="utf-8")
    last = recorded(readme)
    text = table(measured, last)
    print(text)
    worse = [name for name, mode, kept, total in measured
             if (name, mode) in last and kept_of(last[(name, mode)][1]) and
             kept * kept_of(last[(name, mode)][1])[1] < kept_of(last[(name, mode)][1])[0] * total]
    for name in worse:
        print(f"worse than recorded: {name}", file=sys.stderr)
    missing = unmeasured(last, measured, options.round_trip)
    for name, mode in missing:
        print(f"recorded but not measured: {name} ({mode})", file=sys.stderr)
    if options.write:
        start, end = readme.index(TABLE_START) + len(TABLE_START), readme.index(TABLE_END)
        README.write_text(readme[:start] + "\n" + text + "\n" + readme[end:], encoding="utf-8")
    return 1 if worse or missing else 0


if __name__ == "__main__":
    sys.exit(main())
