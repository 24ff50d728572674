#!/usr/bin/env python3
"""Runs clang-tidy with the repository's .clang-tidy over every source file of src/, tools/ and tests/, in parallel,
and fails on any finding. Headers are checked through the files that include them.

A file that came out clean is remembered under build/lint/ by a hash of what the compiler reads of it (its
preprocessed text and its command), of the checks and of clang-tidy's version, so that a later run checks again only
what a change can reach. Findings are never remembered: a file with one is checked again every time.

Needs the compile_commands.json that configuring the release and fuzz builds writes."""

import concurrent.futures
import hashlib
import json
import os
import shlex
import signal
import subprocess
import sys
from pathlib import Path

TIDY = "clang-tidy-16"
ROOT = Path(__file__).resolve().parent.parent
# The release build compiles every file but the fuzz target's, which only its own build does.
BUILDS = (ROOT / "build/release", ROOT / "build/fuzz")
CACHE = ROOT / "build/lint"
FOLDERS = ("src", "tools", "tests")
# Every file takes seconds of CPU (the longest under 20); one that takes minutes is a fault, not a wait.
LONGEST = 300


def preprocessed(entry):
    """What the compiler reads of one file: the command with its output sent to the preprocessor's stdout."""
    words = entry.get("arguments") or shlex.split(entry["command"])
    if "-o" in words:
        at = words.index("-o")
        del words[at : at + 2]
    words = [w for w in words if w not in ("-MD", "-MMD") and not w.startswith(("-MF", "-MT", "-MQ"))]
    run = subprocess.run(words + ["-E", "-P"], cwd=entry["directory"], capture_output=True)
    # A file that does not preprocess is checked every time: clang-tidy will say why.
    return run.stdout if run.returncode == 0 else None


def check(entry, salt):
    """The findings of one file, or an empty text when it is clean."""
    text = preprocessed(entry)
    key = None
    if text is not None:
        key = hashlib.sha256(salt + entry["command_text"].encode() + text).hexdigest()
        if (CACHE / key).exists():
            return ""
    # A limit of CPU time, not of the clock: the lint runs at a low priority and may wait long for a core.
    limit = ["prlimit", f"--cpu={LONGEST}:{LONGEST + 5}"]
    run = subprocess.run(
        limit + [TIDY, "-p", entry["build"], "--quiet", entry["file"]], capture_output=True, text=True
    )
    if run.returncode in (-signal.SIGXCPU, -signal.SIGKILL):
        return f"{entry['file']}: clang-tidy was stopped after {LONGEST} seconds of work; a file takes seconds"
    findings = run.stdout.strip()
    if run.returncode != 0 and not findings:
        findings = f"{entry['file']}: clang-tidy failed\n{run.stderr.strip()}"
    if not findings and key:
        (CACHE / key).touch()
    return findings


def main():
    for build in BUILDS:
        if not (build / "compile_commands.json").exists():
            sys.exit(f"error: {build.relative_to(ROOT)}/compile_commands.json is missing: configure that build first")
    CACHE.mkdir(parents=True, exist_ok=True)
    version = subprocess.run([TIDY, "--version"], capture_output=True, check=True).stdout
    salt = hashlib.sha256((ROOT / ".clang-tidy").read_bytes() + version).digest()

    entries = {}
    for build in BUILDS:
        for entry in json.loads((build / "compile_commands.json").read_text()):
            path = Path(entry["file"]).resolve()
            if path.is_relative_to(ROOT) and path.relative_to(ROOT).parts[0] in FOLDERS and path not in entries:
                entry["build"] = str(build)
                entry["command_text"] = entry.get("command") or shlex.join(entry["arguments"])
                entries[path] = entry
    entries = list(entries.values())

    with concurrent.futures.ThreadPoolExecutor(max_workers=len(os.sched_getaffinity(0))) as pool:
        findings = [f for f in pool.map(lambda e: check(e, salt), entries) if f]
    for finding in findings:
        print(finding, file=sys.stderr)
    if findings:
        sys.exit(f"error: clang-tidy found faults in {len(findings)} of {len(entries)} files")


if __name__ == "__main__":
    main()
