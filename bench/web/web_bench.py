"""The web build's figures in headless Chromium: what a phone downloads (gzipped as served, and
what a cold first visit really transfers, the offline copy's fetches included), the time to the
first frame (also with the CPU slowed four times, as a mid-range phone), the frames the idle
menu draws, and the frame time of the full Mega-Sena globe while it turns.

    python3 bench/web/web_bench.py [--runs N] [--site DIR]      (after scripts/build-web)

--site names another copy of the build (an older one, to compare in the same run).

Times are the browser's own clock on this machine with the browser's software WebGL; a phone's
GPU draws faster and its CPU runs the physics slower.
"""

import argparse
import gzip
import os
import statistics
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(os.path.dirname(os.path.dirname(HERE)), "tests", "web"))
from browser import ROOT, Browser, Server  # noqa: E402

DOWNLOADED = ["index.html", "varenda.js", "varenda.wasm", "manifest.webmanifest", "sw.js", "icon-192.png"]


def sizes(web):
    rows = []
    for name in DOWNLOADED:
        with open(os.path.join(web, name), "rb") as f:
            data = f.read()
        # Pictures go as they are; the rest compressed as nginx does (level 6).
        packed = len(data) if name.endswith(".png") else len(gzip.compress(data, 6))
        rows.append((name, len(data), packed))
    return rows


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--runs", type=int, default=5, help="page loads timed for the first frame")
    parser.add_argument("--site", help="the build to measure (default build/web)")
    args = parser.parse_args()
    web = os.path.abspath(args.site) if args.site else os.path.join(ROOT, "build", "web")

    rows = sizes(web)
    print("download (bytes)            raw     gzipped")
    for name, raw, packed in rows:
        print("  %-22s %9d %9d" % (name, raw, packed))
    print("  %-22s %9d %9d" % ("total", sum(r[1] for r in rows), sum(r[2] for r in rows)))

    results = tempfile.mkdtemp(prefix="varenda-bench-")
    os.chmod(results, 0o755)
    server = Server(results, HERE, site=web)
    try:
        transferred = []
        for _ in range(args.runs):
            browser = Browser(412, 915)  # a fresh profile: nothing cached, no offline copy yet
            try:
                browser.open(server.base)
                browser.wait_for("navigator.serviceWorker.controller !== null", timeout=60)
                browser.wait_for("caches.keys().then(k => k.length > 0)", timeout=60)
                page = browser.evaluate("performance.getEntriesByType('navigation').concat(performance."
                                        "getEntriesByType('resource')).reduce((n, e) => n + e.transferSize, 0)")
                targets = browser.call("Target.getTargets")["targetInfos"]
                worker = [t for t in targets if t["type"] == "service_worker"][0]
                worker_channel = browser.call("Target.attachToTarget", targetId=worker["targetId"], flatten=True)["sessionId"]
                own = browser.call("Runtime.evaluate", channel=worker_channel, returnByValue=True,
                                   expression="performance.getEntriesByType('resource')"
                                              ".reduce((n, e) => n + e.transferSize, 0)")["result"]["value"]
                transferred.append(page + own)
            finally:
                browser.close()
        print("cold first visit, bytes transferred (page and offline copy, %d fresh profiles): median %d, max %d"
              % (len(transferred), statistics.median(transferred), max(transferred)))

        for rate in (1, 4):
            firsts = []
            for _ in range(args.runs):
                browser = Browser(412, 915)
                try:
                    if rate > 1:
                        browser.send("Emulation.setCPUThrottlingRate", rate=rate)
                    browser.open(server.base)
                    firsts.append(browser.wait_for("window.varenda.firstFrameMs", timeout=120))
                finally:
                    browser.close()
            print("first frame after navigation, CPU %dx (ms, %d fresh loads): median %.0f, min %.0f, max %.0f"
                  % (rate, len(firsts), statistics.median(firsts), min(firsts), max(firsts)))

        browser = Browser(412, 915)
        try:
            browser.open(server.base)
            browser.wait_for("window.varenda.firstFrameMs !== null", timeout=60)
            # Past the menu ball's one turn as the menu opens: the menu left open.
            browser.evaluate("new Promise(r => setTimeout(r, 11000))")
            count = browser.evaluate("window.varenda.frames.length = 0, new Promise(r => setTimeout(r, 5000))"
                                     ".then(() => window.varenda.frames)")
            presented = sum(1 for f in count if len(f) > 3 and f[3])
            work = sorted(f[1] for f in count)
            print("idle menu over 5 s: %.1f frames/s run, %s presented (median work %.2f ms)"
                  % (len(count) / 5, "%.1f/s" % (presented / 5) if count and len(count[0]) > 3 else "not counted",
                     statistics.median(work) if work else 0))
        finally:
            browser.close()

        # What the browser itself takes to give a first WebGL 2 context in a fresh profile: most
        # of the first frame's wait on a machine without a GPU (the software renderer starts).
        bare = []
        for _ in range(args.runs):
            browser = Browser()
            try:
                browser.send("Page.navigate", url=server.base + "manifest.webmanifest")
                browser.wait_for("document.readyState === 'complete'")
                bare.append(browser.evaluate(
                    "(() => { const t = performance.now(); document.createElement('canvas').getContext('webgl2');"
                    " return performance.now() - t; })()"))
            finally:
                browser.close()
        print("  of which a bare WebGL 2 context in a fresh browser (ms): median %.0f, min %.0f, max %.0f"
              % (statistics.median(bare), min(bare), max(bare)))

        browser = Browser()
        try:
            browser.open(server.base + "?script=scripts/globo.script&seed=1")
            browser.wait_for("window.varenda.driver.done", timeout=120, what="the globe script")
            report = browser.evaluate("window.varenda.driver")
            if report["code"] != 0:
                raise SystemExit("globe script failed: " + report["error"])
            frames = browser.evaluate("window.varenda.frames")
        finally:
            browser.close()
        end = frames[-1][0]
        turning = [f for f in frames if f[0] >= end - 5]

        def spread(values):
            values = sorted(values)
            return "median %.2f, 95th percentile %.2f, max %.2f" % (
                statistics.median(values), values[int(len(values) * 0.95)], values[-1])

        print("globe full and turning (ms per frame, %d frames):" % len(turning))
        print("  whole frame                 " + spread(f[1] for f in turning))
        print("  drawing (WebGL calls)       " + spread(f[2] for f in turning))
        print("  the rest (physics, logic)   " + spread(f[1] - f[2] for f in turning))
    finally:
        server.stop()


if __name__ == "__main__":
    main()
