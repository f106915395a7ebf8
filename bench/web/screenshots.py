"""Pictures of the web build as a phone's browser shows it (412 × 915 CSS pixels at density 2,
touch, or another phone's size): the menu, the filled Mega-Sena globe, a finished globe draw and
an automatic draw.

    python3 bench/web/screenshots.py FOLDER [WIDTHxHEIGHT[@DENSITY]]      (after scripts/build-web)

    python3 bench/web/screenshots.py shots 915x412@2.625      (a phone turned sideways)
"""

import base64
import os
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(os.path.dirname(os.path.dirname(HERE)), "tests", "web"))
from browser import Browser, Server  # noqa: E402


def main():
    if len(sys.argv) not in (2, 3):
        raise SystemExit(__doc__)
    folder = sys.argv[1]
    width, height, density = 412, 915, 2.0
    if len(sys.argv) == 3:
        size, _, ratio = sys.argv[2].partition("@")
        try:
            width, height = (int(n) for n in size.split("x"))
            density = float(ratio) if ratio else density
        except ValueError:
            raise SystemExit(__doc__)
    os.makedirs(folder, exist_ok=True)
    results = tempfile.mkdtemp(prefix="varenda-shots-")
    os.chmod(results, 0o755)
    server = Server(results, HERE)
    browser = Browser(width, height)
    try:
        browser.send("Emulation.setDeviceMetricsOverride", width=width, height=height, deviceScaleFactor=density,
                     mobile=True)
        browser.send("Emulation.setTouchEmulationEnabled", enabled=True, maxTouchPoints=5)
        browser.open(server.base + "?script=scripts/capturas.script&seed=11")
        browser.wait_for("window.varenda.driver.done", timeout=180, what="the pictures")
        report = browser.evaluate("window.varenda.driver")
        for name, url in report["shots"].items():
            with open(os.path.join(folder, name), "wb") as f:
                f.write(base64.b64decode(url.split(",", 1)[1]))
            print(os.path.join(folder, name))
        if report["code"] != 0:
            raise SystemExit("capturas.script failed: " + report["error"])
    finally:
        browser.close()
        server.stop()


if __name__ == "__main__":
    main()
