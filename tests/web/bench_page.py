#!/usr/bin/python3
"""Figures of the web build, printed as "name: value unit" lines: the download (wasm, data, script
and page, gzipped), the time from navigation to the first frame in headless Chromium, and the
time the frames take at 540x960. Measures, never judges."""
import argparse
import gzip
import pathlib
import statistics
import sys
import tempfile
import time

from browser import Browser, PageServer


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--page-folder", required=True)
    parser.add_argument("--loads", type=int, default=3)
    args = parser.parse_args()
    folder = pathlib.Path(args.page_folder)

    total = 0
    for name in ("watersort.wasm", "watersort.data", "watersort.js", "watersort.html"):
        raw = (folder / name).read_bytes()
        packed = len(gzip.compress(raw, compresslevel=9))
        total += packed
        print(f"web.download.{name}: {len(raw) / 1e6:.2f} MB raw, {packed / 1e6:.2f} MB gzipped")
    print(f"web.download.total_gzipped: {total / 1e6:.2f} MB")

    server = PageServer(folder)
    first_frames = []
    frame_times = []
    try:
        for _ in range(args.loads):
            with tempfile.TemporaryDirectory() as profile:
                browser = Browser(profile, 540, 960)
                try:
                    browser.navigate(server.url("watersort.html?lang=English"))
                    line = browser.wait_for_console("WATERSORT_FIRST_FRAME ", timeout=120)
                    first_frames.append(float(line.split()[1]))
                    time.sleep(4)  # past the splash, into the level
                    frame_times += browser.evaluate("Module.watersortFrameTimes.slice(-120)")
                finally:
                    browser.close()
    finally:
        server.close()
    print(f"web.first_frame: {statistics.median(first_frames):.0f} ms after navigation "
          f"(median of {len(first_frames)} loads, headless Chromium, software WebGL)")
    frame_times.sort()
    p95 = frame_times[int(len(frame_times) * 0.95)]
    print(f"web.frame_time_540x960: {statistics.median(frame_times):.2f} ms median, {p95:.2f} ms p95 "
          f"({len(frame_times)} frames)")
    return 0


if __name__ == "__main__":
    sys.exit(main())
