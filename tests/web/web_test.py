"""The web build in headless Chromium, served by scripts/serve-web on 127.0.0.1: a driver script
draws a Mega-Sena game in the page, the saved game outlives a reload, a real touch presses a
button, the globe fills, the results documents come from the same server, and once loaded the
app starts with the server gone.

    python3 tests/web/web_test.py        (after scripts/build-web)
"""

import json
import math
import os
import re
import shutil
import sys
import tempfile
import time
import unittest
import urllib.parse

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from browser import ROOT, Browser, FormService, Server, png_pixels  # noqa: E402

SCRIPTS = os.path.join(ROOT, "tests", "web", "scripts")
RESULT = {"Jogo": "Mega-Sena", "Concurso": "2800", "Data": "20/12/2026",
          "n1": "04", "n2": "11", "n3": "23", "n4": "35", "n5": "42", "n6": "58"}
CANVAS_W, CANVAS_H = 720.0, 1280.0
STORE_PAGE = "https://varenda.app/loja"  # the build's default store page
# Phones the page is tried on: CSS width, height and pixel ratio, the last one turned sideways.
PHONES = [(412, 915, 2.625), (360, 800, 2), (915, 412, 2.625)]


def run_script(browser, server, name, seed=None, timeout=90, debug=False):
    """Opens the page with a driver script (the app's log in the console with `debug`); the
    page's report once the script has ended."""
    url = server.base + "?script=scripts/" + name + (("&seed=%d" % seed) if seed is not None else "")
    url += "&debug" if debug else ""
    browser.open(url)
    browser.wait_for("window.varenda.driver.done", timeout=timeout, what="the script " + name)
    return browser.evaluate("window.varenda.driver")


def widgets(dump_text):
    return {o["name"]: o for o in json.loads(dump_text)["objects"]}


def picture_spread(data_url):
    """How much the picture varies: the standard deviation of its grey levels, sampled."""
    width, height, rows = png_pixels(data_url)
    values = []
    for y in range(0, height, 7):
        row = rows[y]
        for x in range(0, width, 7):
            r, g, b = row[3 * x:3 * x + 3]
            values.append((r + g + b) / 3)
    mean = sum(values) / len(values)
    return math.sqrt(sum((v - mean) ** 2 for v in values) / len(values)), values


class WebApp(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        if not os.path.exists(os.path.join(ROOT, "build", "web", "index.html")):
            raise unittest.SkipTest("no web build (scripts/build-web)")
        cls.results = tempfile.mkdtemp(prefix="varenda-results-")
        os.chmod(cls.results, 0o755)  # nginx's workers read as another user when started as root
        os.makedirs(os.path.join(cls.results, "Loterias"))
        with open(os.path.join(cls.results, "Loterias", "MegaSena.json"), "w") as f:
            json.dump(RESULT, f)
        with open(os.path.join(cls.results, "Results.txt"), "w") as f:
            f.write("Mega-Sena 2800: 04 11 23 35 42 58\n")
            # Lines enough to scroll the text through.
            for k in range(1, 61):
                f.write("linha %d\n" % k)
        # A web page where the LotoFácil document should be, as a portal of a public network sends.
        with open(os.path.join(cls.results, "Loterias", "LotoFacil.json"), "w") as f:
            f.write("<!DOCTYPE html><html><body>Conecte-se</body></html>\n")

    def setUp(self):
        self.server = Server(self.results, SCRIPTS)
        self.addCleanup(self.server.stop)
        self.browser = Browser()
        self.addCleanup(self.browser.close)

    def to_page(self, canvas_x, canvas_y, canvas_h=CANVAS_H):
        """A point of the app's canvas (`canvas_h` tall, as the shown screen was laid out) in the
        page (CSS pixels), fitted in the page as the app's CanvasLayout does; and the scale."""
        page_w = self.browser.evaluate("window.innerWidth")
        page_h = self.browser.evaluate("window.innerHeight")
        scale = min(page_w / CANVAS_W, page_h / canvas_h)
        left, top = (page_w - CANVAS_W * scale) / 2, (page_h - canvas_h * scale) / 2
        return left + canvas_x * scale, top + canvas_y * scale, scale

    def touch(self, canvas_x, canvas_y):
        """A real finger tap at a point of the app's canvas."""
        x, y, _ = self.to_page(canvas_x, canvas_y)
        point = {"x": x, "y": y, "id": 1}
        self.browser.send("Input.dispatchTouchEvent", type="touchStart", touchPoints=[point])
        self.browser.send("Input.dispatchTouchEvent", type="touchEnd", touchPoints=[])

    def assertQuietConsole(self):
        """Nothing at warning level or above in the page's console, and no uncaught error or
        unhandled rejection."""
        loud = []
        for event in list(self.browser.events):
            if event.get("method") == "Runtime.consoleAPICalled" and event["params"]["type"] in ("warning", "error",
                                                                                                  "assert"):
                loud.append(" ".join(str(a.get("value", "")) for a in event["params"]["args"]))
            elif event.get("method") == "Runtime.exceptionThrown":
                loud.append(event["params"]["exceptionDetails"].get("text", "exception"))
        self.assertEqual(loud, [])

    def assertPassed(self, report):
        self.assertEqual(report["code"], 0, report["error"])

    def test_draw_is_saved_and_shown_again_after_a_reload(self):
        report = run_script(self.browser, self.server, "sorteio.script", seed=7)
        self.assertPassed(report)
        shown = widgets(report["dumps"]["ultimos.json"])
        drawn = [shown["MA%02d" % k]["text"] for k in range(1, 7)]
        numbers = [int(n) for n in drawn]
        self.assertTrue(all(1 <= n <= 60 for n in numbers), drawn)
        self.assertEqual(numbers, sorted(set(numbers)), "six different numbers, ascending")

        # Every write is flushed to the browser's storage; once it is, a reload finds the game.
        self.browser.wait_for("!window.varenda.storage.flushing && window.varenda.storage.flushes > 0",
                              what="the data folder to reach the browser's storage")
        again = run_script(self.browser, self.server, "ultimos.script")
        self.assertPassed(again)
        shown = widgets(again["dumps"]["ultimos.json"])
        self.assertEqual([shown["MA%02d" % k]["text"] for k in range(1, 7)], drawn)

        # The pictures of three different screens: none blank, no two alike.
        spreads = {}
        for name in ("menu.png", "sorteio.png", "ultimos.png"):
            spread, values = picture_spread(report["shots"][name])
            self.assertGreater(spread, 8, name + " is blank")
            spreads[name] = values
        names = list(spreads)
        for i in range(len(names)):
            for j in range(i + 1, len(names)):
                a, b = spreads[names[i]], spreads[names[j]]
                differing = sum(1 for x, y in zip(a, b) if abs(x - y) > 16) / len(a)
                self.assertGreater(differing, 0.02, "%s and %s look the same" % (names[i], names[j]))
        # A draw, its saving, a reload and the last games: the console stayed quiet.
        self.assertQuietConsole()

    def test_a_touch_on_a_button_opens_its_screen(self):
        self.browser.open(self.server.base + "?script=scripts/toque.script")
        dump = self.browser.wait_for("window.varenda.driver.dumps['menu.json']", what="the menu")
        x, y, w, h = widgets(dump)["GlobodaSorte"]["rect"]
        self.touch(x + w / 2, y + h / 2)
        self.browser.wait_for("window.varenda.driver.done", timeout=30, what="the touch script")
        self.assertPassed(self.browser.evaluate("window.varenda.driver"))

    def test_the_long_text_follows_a_finger_and_the_wheel(self):
        self.browser.open(self.server.base + "?script=scripts/rolagem.script")
        dump = self.browser.wait_for("window.varenda.driver.dumps['antes.json']", timeout=60, what="the text")
        shown = widgets(dump)

        def first_line(d):
            return widgets(d)["TextoJanela"]["text"].split("\n")[0]

        self.assertTrue(first_line(dump).startswith("Mega-Sena 2800"))
        x, y, w, h = shown["CaixaTexto"]["rect"]
        # A flick upwards: the finger moves 240 canvas pixels over a few frames and lifts.
        px, py, scale = self.to_page(x + w / 2, y + h * 0.7)
        self.browser.send("Input.dispatchTouchEvent", type="touchStart", touchPoints=[{"x": px, "y": py, "id": 1}])
        for step in range(1, 9):
            self.browser.send("Input.dispatchTouchEvent", type="touchMove",
                              touchPoints=[{"x": px, "y": py - step * 30 * scale, "id": 1}])
            time.sleep(0.02)
        self.browser.send("Input.dispatchTouchEvent", type="touchEnd", touchPoints=[])
        dragged = self.browser.wait_for("window.varenda.driver.dumps['arrastado.json']", timeout=60,
                                        what="the dragged text")
        self.assertTrue(first_line(dragged).startswith("linha "), first_line(dragged))
        after_drag = int(first_line(dragged).split()[1])
        # Two notches of the wheel towards the user scroll on down.
        for _ in range(2):
            self.browser.send("Input.dispatchMouseEvent", type="mouseWheel", x=px, y=py, deltaX=0, deltaY=100)
        wheeled = self.browser.wait_for("window.varenda.driver.dumps['roda.json']", timeout=60, what="the wheel")
        self.assertGreater(int(first_line(wheeled).split()[1]), after_drag)
        self.browser.wait_for("window.varenda.driver.done", timeout=30, what="the scroll script")
        self.assertPassed(self.browser.evaluate("window.varenda.driver"))

    def test_ads_are_drawn_in_the_page_and_answer_touch_and_the_back_key(self):
        self.browser.open(self.server.base + "?script=scripts/anuncios.script")
        # Past the first minute of the app, when the promotions may first show one.
        self.browser.wait_for("window.varenda.driver.dumps['intersticial.json']", timeout=150,
                              what="the interstitial")
        for kind in ("keyDown", "keyUp"):
            self.browser.send("Input.dispatchKeyEvent", type=kind, key="Escape", code="Escape",
                              windowsVirtualKeyCode=27)
        self.browser.wait_for("window.varenda.driver.done", timeout=30, what="the ads script")
        report = self.browser.evaluate("window.varenda.driver")
        self.assertPassed(report)
        shots = {name: picture_spread(report["shots"][name + ".png"])[1]
                 for name in ("menu-aberto", "menu-banner", "intersticial", "depois")}

        def differing(a, b, part):
            n = len(shots[a])
            lo, hi = int(n * part[0]), int(n * part[1])
            pairs = list(zip(shots[a][lo:hi], shots[b][lo:hi]))
            return sum(1 for x, y in pairs if abs(x - y) > 16) / len(pairs)

        # The banner fills the foot of the menu (the canvas is letterboxed: bars on both sides
        # stay as they are) and leaves the rest as it was.
        self.assertGreater(differing("menu-aberto", "menu-banner", (0.94, 1.0)), 0.15)
        self.assertLess(differing("menu-aberto", "menu-banner", (0.1, 0.85)), 0.05)
        # The interstitial covers the whole screen, and is gone once the back key closed it.
        self.assertGreater(differing("intersticial", "depois", (0.1, 0.9)), 0.08)

        # A real finger on the banner follows the promotion to the screen it shows.
        self.browser.open(self.server.base + "?script=scripts/banner.script")
        self.browser.wait_for("window.varenda.driver.dumps['menu.json']", what="the menu's banner")
        self.touch(CANVAS_W / 2, CANVAS_H - 20)
        self.browser.wait_for("window.varenda.driver.done", timeout=30, what="the banner script")
        self.assertPassed(self.browser.evaluate("window.varenda.driver"))

    def test_a_quick_globe_draw_skips_the_fill_and_releases_every_ball(self):
        report = run_script(self.browser, self.server, "globo-rapido.script", seed=7, timeout=120)
        self.assertPassed(report)
        shown = widgets(report["dumps"]["sorteado.json"])
        self.assertTrue(shown["JogoSalvoTexto"]["text"].startswith("Seu jogo, em ordem:"))
        self.assertTrue(any(name.startswith("Confete") and o.get("shown") for name, o in shown.items()),
                        "the celebration's confetti is falling")

    def test_the_mini_game_draws_its_immediate_mode_items(self):
        report = run_script(self.browser, self.server, "jogo.script", seed=5)
        self.assertPassed(report)
        spread, _ = picture_spread(report["shots"]["jogo.png"])
        self.assertGreater(spread, 8, "the mini-game's picture is blank")

    def test_an_external_address_opens_in_a_new_tab(self):
        self.browser.call("Target.setDiscoverTargets", discover=True)
        self.browser.open(self.server.base + "?script=scripts/ajuda.script")
        dump = self.browser.wait_for("window.varenda.driver.dumps['ajuda.json']", what="the help panel")
        x, y, w, h = widgets(dump)["RateUs"]["rect"]
        self.touch(x + w / 2, y + h / 2)
        # The new tab comes to the front (the app's page then waits in the background, frames
        # stopped, as a browser does with a hidden tab).
        opened = set()
        deadline = time.time() + 20
        while STORE_PAGE not in opened and time.time() < deadline:
            time.sleep(0.1)
            opened = {e["params"]["targetInfo"]["url"] for e in list(self.browser.events)
                      if e.get("method") in ("Target.targetCreated", "Target.targetInfoChanged")}
        self.assertIn(STORE_PAGE, opened)
        # The app's own page stayed where it was.
        self.assertTrue(self.browser.evaluate("location.href").startswith(self.server.base))

    def test_the_browsers_back_and_escape_are_the_back_key(self):
        gestures = {
            "the browser's back": lambda: self.browser.evaluate("history.back()"),
            "Escape": lambda: [self.browser.send("Input.dispatchKeyEvent", type=kind, key="Escape", code="Escape",
                                                 windowsVirtualKeyCode=27) for kind in ("keyDown", "keyUp")],
        }
        for name, gesture in gestures.items():
            with self.subTest(name):
                self.browser.open(self.server.base + "?script=scripts/voltar.script")
                dump = self.browser.wait_for("window.varenda.driver.dumps['globos.json']", what="the globe menu")
                self.assertEqual(json.loads(dump)["screen"], "GlobodaSorte")
                gesture()
                self.browser.wait_for("window.varenda.driver.done", timeout=30, what="the back script")
                self.assertPassed(self.browser.evaluate("window.varenda.driver"))

    def test_back_closes_the_top_layer_first_and_sair_leaves_the_page(self):
        # The page before the app's: leaving goes back to it.
        self.browser.send("Page.navigate", url=self.server.base + "manifest.webmanifest")
        self.browser.wait_for("document.readyState === 'complete'", what="the page before")
        self.browser.send("Page.navigate", url=self.server.base + "?script=scripts/camadas.script")
        self.browser.wait_for("window.varenda && window.varenda.driver.dumps['ajuda.json']", what="the help panel")
        # One history entry catches the back key on the bare menu, one more is Help's.
        self.browser.wait_for("history.state && history.state.varenda === 2", what="Help's history entry")
        self.browser.evaluate("history.back()")
        self.browser.wait_for("window.varenda.driver.dumps['pergunta.json']", timeout=30, what="the exit question")
        self.browser.wait_for("history.state && history.state.varenda === 2", what="the question's history entry")
        # "Sair": out of the page, back where the user came from, never a dead page.
        self.browser.wait_for("location.pathname.endsWith('manifest.webmanifest')", timeout=30,
                              what="the page before the app's")

    def test_typing_as_a_phones_keyboard_types(self):
        self.browser.open(self.server.base + "?script=scripts/teclado.script")
        fields = widgets(self.browser.wait_for("window.varenda.driver.dumps['campos.json']", what="the form"))

        def edit(name):
            x, y, w, h = fields[name]["rect"]
            self.touch(x + w / 2, y + h / 2)
            self.browser.wait_for("document.activeElement.id === 'keyboard'", what="the keyboard for " + name)

        def settle():
            # Typed input reaches the app one frame at a time: a few frames pass.
            self.browser.evaluate("new Promise(r => { let n = 8; const f = () => --n ? requestAnimationFrame(f) : r(); f(); })")

        # A keyboard that composes each word: the word grows in the field, then is committed.
        edit("username")
        self.assertEqual(self.browser.evaluate("[keyboard.type, keyboard.getAttribute('autocapitalize')]"),
                         ["text", "sentences"])
        for word, after in (("Maria", " "), ("José", "")):
            for i in range(1, len(word) + 1):
                self.browser.send("Input.imeSetComposition", text=word[:i], selectionStart=i, selectionEnd=i)
            self.browser.send("Input.insertText", text=word)
            if after:
                self.browser.send("Input.insertText", text=after)
        settle()
        # The e-mail field asks for the e-mail keyboard, without capitals; five Backspaces
        # pressed and released faster than the frames each delete a character.
        edit("email")
        self.assertEqual(self.browser.evaluate("[keyboard.type, keyboard.getAttribute('autocapitalize')]"),
                         ["email", "none"])
        self.browser.send("Input.insertText", text="ana@exemplo")
        settle()
        for _ in range(5):
            for kind in ("rawKeyDown", "keyUp"):
                self.browser.send("Input.dispatchKeyEvent", type=kind, key="Backspace", code="Backspace",
                                  windowsVirtualKeyCode=8)
        settle()
        # A phone's Backspace as an edit of the field, with no key of its own.
        self.browser.evaluate("keyboard.dispatchEvent(new InputEvent('beforeinput', "
                              "{inputType: 'deleteContentBackward', cancelable: true}))")
        settle()
        # The message wraps at word ends while it is typed into, inside its border: ink on its
        # second and third lines, none in the margin beside it.
        edit("observacoes")
        self.browser.send("Input.insertText", text="Uma mensagem longa que precisa quebrar a linha enquanto "
                                                   "se digita nela sem sair da borda do campo de texto")
        settle()
        x, y, w, h = fields["observacoes"]["rect"]
        left, top, scale = self.to_page(x, y)

        def dark_share(page_x, page_y, page_w, page_h, below=128):
            shot = self.browser.send("Page.captureScreenshot", format="png", clip={
                "x": page_x, "y": page_y, "width": page_w, "height": page_h, "scale": 1})["data"]
            width, height, rows = png_pixels("data:image/png;base64," + shot)
            values = [sum(rows[j][3 * i:3 * i + 3]) / 3 for j in range(height) for i in range(width)]
            return sum(1 for v in values if v < below) / len(values), values

        wrapped, _ = dark_share(left + 20 * scale, top + 50 * scale, (w - 40) * scale, 60 * scale)
        self.assertGreater(wrapped, 0.01, "the message's second and third lines are empty")
        _, margin = dark_share(left + (w + 6) * scale, top, 20 * scale, h * scale)
        self.assertLess(max(margin) - min(margin), 24, "something is drawn beside the message's border")
        shown = widgets(self.browser.wait_for("window.varenda.driver.dumps['digitado.json']", timeout=30,
                                              what="the typed form"))
        self.assertEqual(shown["username"]["text"], "Maria José")
        self.assertEqual(shown["email"]["text"], "ana@e")

    def test_a_screen_reader_and_the_keyboard_find_every_button(self):
        self.browser.open(self.server.base + "?script=scripts/leitor.script")
        dump = json.loads(self.browser.wait_for("window.varenda.driver.dumps['menu.json']", what="the menu"))

        def named_buttons():
            self.browser.send("Accessibility.enable")
            nodes = self.browser.send("Accessibility.getFullAXTree")["nodes"]
            return [n.get("name", {}).get("value", "") for n in nodes if n["role"]["value"] == "button"]

        def shown_captions(dump):
            return {o["text"] for o in dump["objects"] if o.get("kind") == "button" and o["shown"] and o["text"]}

        captions = shown_captions(dump)
        self.assertIn("Globo da Sorte", captions)
        spoken = {"?": "Ajuda", "<": "Voltar", "\u2197": "Compartilhar"}
        self.assertEqual(set(named_buttons()), {spoken.get(c, c) for c in captions})
        # Tab moves through the buttons; Enter presses the one it reached.
        for _ in range(len(captions) + 2):
            for kind in ("rawKeyDown", "keyUp"):
                self.browser.send("Input.dispatchKeyEvent", type=kind, key="Tab", code="Tab", windowsVirtualKeyCode=9)
            if self.browser.evaluate("document.activeElement.textContent") == "Globo da Sorte":
                break
        self.assertEqual(self.browser.evaluate("document.activeElement.tagName"), "BUTTON")
        self.assertEqual(self.browser.evaluate("document.activeElement.textContent"), "Globo da Sorte")
        self.browser.send("Input.dispatchKeyEvent", type="keyDown", key="Enter", code="Enter", windowsVirtualKeyCode=13,
                          text="\r")
        self.browser.send("Input.dispatchKeyEvent", type="keyUp", key="Enter", code="Enter", windowsVirtualKeyCode=13)
        globes = json.loads(self.browser.wait_for("window.varenda.driver.dumps['globos.json']", timeout=30,
                                                  what="the globe menu"))
        self.assertPassed(self.browser.evaluate("window.varenda.driver"))
        captions = shown_captions(globes)
        self.assertIn("Mega-Sena", " ".join(captions))
        self.assertEqual(set(named_buttons()), {spoken.get(c, c) for c in captions})
        # Each button of the copy lies where the canvas draws it, on phones of either shape
        # and turned sideways (where a screen reader's touch looks for it).
        for width, height, ratio in PHONES:
            with self.subTest("%dx%d" % (width, height)):
                self.browser.send("Emulation.setDeviceMetricsOverride", width=width, height=height,
                                  deviceScaleFactor=ratio, mobile=True)
                self.browser.evaluate("new Promise(r => requestAnimationFrame(() => requestAnimationFrame(r)))")
                self.browser.wait_for("window.innerWidth === %d" % width, what="the phone's size")
                self.browser.evaluate("new Promise(r => setTimeout(r, 500))")
                for o in globes["objects"]:
                    if o.get("kind") != "button" or not o["shown"] or not o["text"]:
                        continue
                    box = self.browser.evaluate(
                        "(b => [b.left, b.top, b.width, b.height])([...document.querySelectorAll('#mirror button')]"
                        ".find(b => b.textContent === %s).getBoundingClientRect())" % json.dumps(o["text"]))
                    x, y, scale = self.to_page(o["rect"][0], o["rect"][1])
                    for got, want in zip(box, [x, y, o["rect"][2] * scale, o["rect"][3] * scale]):
                        self.assertAlmostEqual(got, want, delta=1.5, msg=o["name"])

    def test_the_screens_fill_a_phone_of_any_shape_and_a_turned_one_shows_them_whole(self):
        for width, height, ratio in PHONES:
            with self.subTest("%dx%d" % (width, height)):
                self.browser.send("Emulation.setDeviceMetricsOverride", width=width, height=height,
                                  deviceScaleFactor=ratio, mobile=True)
                report = run_script(self.browser, self.server, "tela.script")
                self.assertPassed(report)
                # The globe menu, still shown: the page's copy of its buttons is where they are drawn.
                for dump_name, shot_name, caption in (("globos.json", "globos.png", "Mega-Sena"),):
                    dump = json.loads(report["dumps"][dump_name])
                    drawn = [o for o in dump["objects"] if o.get("kind") == "button" and o["text"] == caption][0]
                    box = self.browser.evaluate(
                        "(b => [b.left, b.top, b.width, b.height])([...document.querySelectorAll('#mirror button')]"
                        ".find(b => b.textContent === %s).getBoundingClientRect())" % json.dumps(caption))
                    # Where the canvas lies in the page, from where the button is drawn.
                    scale = box[2] / drawn["rect"][2]
                    left, top = box[0] - drawn["rect"][0] * scale, box[1] - drawn["rect"][1] * scale
                    canvas_h = (height - 2 * top) / scale
                    if height > width:
                        # Upright: 720 wide and as tall as the phone, no bar on any side.
                        self.assertAlmostEqual(left, 0, delta=1)
                        self.assertAlmostEqual(top, 0, delta=1)
                        self.assertAlmostEqual(canvas_h, CANVAS_W * height / width, delta=5)  # rects in whole pixels
                        continue
                    # Turned: the upright screen at full height, centred, the sides in its background.
                    self.assertAlmostEqual(top, 0, delta=1)
                    self.assertAlmostEqual(canvas_h, CANVAS_H, delta=5)
                    self.assertAlmostEqual(left, (width - CANVAS_W * scale) / 2, delta=1)
                    w, h, rows = png_pixels(report["shots"][shot_name])
                    side = int(left * w / width)

                    def median_grey(x0, x1):
                        values = sorted(sum(rows[y][3 * x:3 * x + 3]) / 3 for y in range(h // 4, 3 * h // 4, 9)
                                        for x in range(x0, x1, 5))
                        return values[len(values) // 2]

                    self.assertGreater(side, 40)
                    beside, inside = median_grey(0, side - 4), median_grey(side + 4, side + 40)
                    self.assertAlmostEqual(beside, inside, delta=6)

    def test_the_idle_menu_shows_a_new_picture_only_when_its_background_has_moved_a_pixel(self):
        self.browser.open(self.server.base)
        self.browser.wait_for("window.varenda.firstFrameMs !== null", timeout=60, what="the first frame")
        # Past the ball's one turn as the menu opens.
        self.browser.evaluate("new Promise(r => setTimeout(r, 11000))")
        frames = self.browser.evaluate("window.varenda.frames.length = 0, new Promise(r => setTimeout(r, 5000))"
                                       ".then(() => window.varenda.frames)")
        presented = sum(1 for f in frames if f[3])
        # The background drifts on (0.02 of its 256-pixel tile a second: about 3 of this page's
        # pixels), so a few pictures a second are new; every other frame is neither drawn nor shown.
        self.assertGreater(len(frames), 50)
        self.assertGreater(presented, 0)
        self.assertLess(presented, 5 * 8)
        self.assertLess(presented, len(frames) / 3)

    def test_symbols_and_emoji_the_text_font_lacks_are_drawn(self):
        report = run_script(self.browser, self.server, "simbolos.script")
        self.assertPassed(report)
        shots = {name: picture_spread(report["shots"][name + ".png"])[1] for name in ("simbolos", "substitutos",
                                                                                      "emoji")}
        # Each symbol and emoji drawn as itself, not as the mark of a missing character.
        for drawn in ("simbolos", "emoji"):
            differing = sum(1 for a, b in zip(shots[drawn], shots["substitutos"]) if abs(a - b) > 16)
            self.assertGreater(differing, 5, drawn)

    def test_emoji_typed_on_the_phones_keyboard_are_drawn_and_kept_whole(self):
        self.browser.open(self.server.base + "?script=scripts/emoji.script")
        fields = widgets(self.browser.wait_for("window.varenda.driver.dumps['campos.json']", what="the form"))
        x, y, w, h = fields["observacoes"]["rect"]
        self.touch(x + w / 2, y + h / 2)
        self.browser.wait_for("document.activeElement.id === 'keyboard'", what="the keyboard")
        left, top, scale = self.to_page(x, y)

        def settle(frames=8):
            # Typed input reaches the app one frame at a time, a key's press and release in two.
            self.browser.evaluate("new Promise(r => { let n = %d; const f = () => --n ? requestAnimationFrame(f) : r(); f(); })"
                                  % frames)

        pictures = []

        def field_picture():
            shot = self.browser.send("Page.captureScreenshot", format="png", clip={
                "x": left, "y": top, "width": w * scale, "height": h * scale, "scale": 2})["data"]
            width, height, rows = png_pixels("data:image/png;base64," + shot)
            pictures.append([sum(rows[j][3 * i:3 * i + 3]) / 3 for j in range(height) for i in range(width)])
            return pictures[-1]

        def backspaces(count):
            for _ in range(count):
                for kind in ("rawKeyDown", "keyUp"):
                    self.browser.send("Input.dispatchKeyEvent", type=kind, key="Backspace", code="Backspace",
                                      windowsVirtualKeyCode=8)
            settle(2 * count + 8)

        # Emoji come from the keyboard as UTF-16 surrogate pairs: each arrives as one character,
        # drawn, and one Backspace takes each away whole.
        self.browser.send("Input.insertText", text="Boa sorte \U0001F340\U0001F600")
        settle()
        drawn = field_picture()
        backspaces(2)
        self.browser.send("Input.insertText", text="\ufffd\ufffd")
        settle()
        missing = field_picture()
        backspaces(2)
        self.browser.send("Input.insertText", text="\U0001F340")
        self.browser.send("Input.imeSetComposition", text="\U0001F600", selectionStart=1, selectionEnd=1)
        self.browser.send("Input.insertText", text="\U0001F600")
        settle()
        self.assertGreater(sum(1 for a, b in zip(drawn, missing) if abs(a - b) > 48), 50,
                           "the emoji are drawn as the mark of a missing character")
        shown = widgets(self.browser.wait_for("window.varenda.driver.dumps['digitado.json']", timeout=30,
                                              what="the typed form"))
        self.assertEqual(shown["observacoes"]["text"], "Boa sorte \U0001F340\U0001F600")
        self.assertQuietConsole()

    def test_the_globe_fills_with_falling_balls(self):
        report = run_script(self.browser, self.server, "globo.script", seed=3)
        self.assertPassed(report)
        early = int(widgets(report["dumps"]["globo-4s.json"])["Contador"]["text"])
        later = int(widgets(report["dumps"]["globo-8s.json"])["Contador"]["text"])
        self.assertGreater(early, 0, "balls counted in the globe after 4 s")
        self.assertGreater(later, early, "more balls after 8 s than after 4 s")
        spread, _ = picture_spread(report["shots"]["globo.png"])
        self.assertGreater(spread, 8, "the globe's picture is blank")

    def test_a_share_goes_to_the_browsers_share_function_or_is_downloaded(self):
        # Headless Chromium shares no files: the picture is downloaded. The share function of a
        # phone's browser is played by the page itself, which keeps what it was given.
        fake_share = """
            window.sharedWith = [];
            navigator.canShare = data => !!data && Array.isArray(data.files) &&
                data.files.every(f => f.type === 'image/png');
            navigator.share = async data => {
                const bytes = new Uint8Array(await data.files[0].arrayBuffer());
                window.sharedWith.push({name: data.files[0].name, title: data.title, text: data.text,
                                        png: Array.from(bytes.slice(1, 4)).map(c => String.fromCharCode(c)).join('')});
                if (window.shareAnswer) throw new DOMException('closed', window.shareAnswer);
            };"""
        cases = [
            ("download", None, "Share result: Unknown, selected app: download"),
            ("share", "", "Share result: Shared, selected app: "),
            ("share closed", "AbortError", "Share result: NotShared, selected app: "),
        ]
        for name, answer, logged in cases:
            with self.subTest(name):
                downloads = tempfile.mkdtemp(prefix="varenda-downloads-")
                self.browser.call("Browser.setDownloadBehavior", behavior="allow", downloadPath=downloads)
                scripts = []
                if answer is not None:
                    scripts.append(self.browser.send("Page.addScriptToEvaluateOnNewDocument", source=fake_share +
                                                     ("window.shareAnswer = %s;" % json.dumps(answer)))["identifier"])
                try:
                    self.assertPassed(run_script(self.browser, self.server, "compartilhar.script", debug=True))
                finally:
                    for identifier in scripts:
                        self.browser.send("Page.removeScriptToEvaluateOnNewDocument", identifier=identifier)
                done = self.browser.wait_for("window.varenda.shares && window.varenda.shares.done.length",
                                             what="the share to end")
                self.assertEqual(done, 1)
                record = self.browser.evaluate("window.varenda.shares.done[0]")
                self.assertEqual(record["files"], ["shared img.png"])
                self.assertIn(logged, self.browser.console())
                if answer is None:
                    self.assertEqual(record["how"], "download")
                    path = os.path.join(downloads, "shared img.png")
                    for _ in range(100):
                        if os.path.exists(path):
                            break
                        time.sleep(0.1)
                    with open(path, "rb") as f:
                        self.assertEqual(f.read(8), b"\x89PNG\r\n\x1a\n")
                else:
                    self.assertEqual(record["how"], "share")
                    shared = self.browser.evaluate("window.sharedWith")
                    self.assertEqual(len(shared), 1)
                    self.assertEqual(shared[0]["name"], "shared img.png")
                    self.assertEqual(shared[0]["png"], "PNG")
                    self.assertEqual(shared[0]["title"], "Varenda")
                    self.assertTrue(shared[0]["text"].endswith("!"), shared[0]["text"])
                    self.assertEqual(os.listdir(downloads), [], "a shared picture is not downloaded too")

    def test_a_results_page_fetches_the_official_result_from_the_server(self):
        # The Mega-Sena document is there and is shown; the Quina one is missing (404) and the
        # LotoFácil one is a web page: each page shows the connection error with its reason and
        # a button to try again, as the app does for any failed download.
        report = run_script(self.browser, self.server, "resultados.script")
        self.assertPassed(report)
        spread, _ = picture_spread(report["shots"]["resultados.png"])
        self.assertGreater(spread, 8, "the results page's picture is blank")

    def test_the_feedback_form_is_posted_or_says_it_was_not_sent(self):
        form = FormService()
        self.addCleanup(form.stop)
        sent = {"with the form service": (form.address, "Mensagem enviada. Obrigado!"),
                "without one": (None, "A mensagem não foi enviada. Verifique sua conexão e toque em Enviar de novo.")}
        for name, (address, notice) in sent.items():
            with self.subTest(name):
                server = Server(self.results, SCRIPTS, form=address)
                self.addCleanup(server.stop)
                report = run_script(self.browser, server, "formulario.script")
                self.assertPassed(report)
                shown = widgets(report["dumps"]["formulario.json"])
                self.assertEqual(shown["Aviso"]["text"], notice)
                if address is None:
                    # What was typed is given back, to be sent again.
                    self.assertEqual(shown["username"]["text"], "Ana")
                    self.assertEqual(shown["observacoes"]["text"], "Olá do navegador & até logo")
        self.assertEqual(len(form.posts), 1)
        post = form.posts[0]
        self.assertEqual(post["path"], "/resposta")
        self.assertTrue(post["type"].startswith("application/x-www-form-urlencoded"), post["type"])
        fields = urllib.parse.parse_qs(post["body"])
        self.assertIn(["Ana"], fields.values())
        self.assertIn(["ana@example.com"], fields.values())
        self.assertIn(["Olá do navegador & até logo"], fields.values())

    def test_results_documents_come_from_the_same_server(self):
        self.browser.open(self.server.base)
        got = self.browser.evaluate("fetch('/Loterias/MegaSena.json').then(r => r.json())")
        self.assertEqual(got, RESULT)
        text = self.browser.evaluate("fetch('/Results.txt').then(r => r.text())")
        self.assertIn("2800", text)
        missing = self.browser.evaluate("fetch('/Loterias/Nada.json').then(r => r.status)")
        self.assertEqual(missing, 404)

    def test_it_is_installable_and_once_loaded_starts_without_the_server(self):
        self.browser.open(self.server.base)
        self.browser.wait_for("navigator.serviceWorker.controller !== null", timeout=60,
                              what="the offline copy to take over")
        self.browser.wait_for("window.varenda.firstFrameMs !== null", what="the first frame")
        # The browser would offer to install it: manifest, icons, start address and worker are right.
        errors = self.browser.send("Page.getInstallabilityErrors")["installabilityErrors"]
        self.assertEqual(errors, [])
        manifest = self.browser.send("Page.getAppManifest")
        self.assertEqual(manifest.get("errors"), [])
        self.server.stop()
        self.browser.open(self.server.base)
        self.browser.wait_for("window.varenda.firstFrameMs !== null", timeout=30,
                              what="the first frame without the server")
        self.assertTrue(self.browser.evaluate("document.getElementById('failed').hidden"))
        shot = self.browser.send("Page.captureScreenshot", format="png")["data"]
        spread, _ = picture_spread("data:image/png;base64," + shot)
        self.assertGreater(spread, 8, "the offline page shows nothing")


    def worker(self, expression):
        """The value of an expression in the page's service worker."""
        targets = self.browser.call("Target.getTargets")["targetInfos"]
        worker = [t for t in targets if t["type"] == "service_worker" and t["url"].startswith(self.server.base)]
        self.assertTrue(worker, "no service worker")
        worker_channel = self.browser.call("Target.attachToTarget", targetId=worker[0]["targetId"], flatten=True)["sessionId"]
        result = self.browser.call("Runtime.evaluate", channel=worker_channel, expression=expression, awaitPromise=True,
                                   returnByValue=True)
        return result["result"].get("value")

    def test_a_cold_visit_downloads_each_file_once_and_results_are_kept_for_offline(self):
        self.browser.open(self.server.base)
        self.browser.wait_for("navigator.serviceWorker.controller !== null", timeout=60,
                              what="the offline copy to take over")
        # What came over the network, the page's and the worker's fetches together: a file's
        # body once, the worker's own fetch of it at most a revalidation (headers only).
        page = self.browser.evaluate("performance.getEntriesByType('navigation').concat("
                                     "performance.getEntriesByType('resource'))"
                                     ".map(e => [e.name, e.transferSize, e.encodedBodySize])")
        worker = self.worker("performance.getEntriesByType('resource').map(e => [e.name, e.transferSize])")
        web = os.path.join(ROOT, "build", "web")
        bodies = {}
        for url, transferred, *_ in page + worker:
            name = urllib.parse.urlparse(url).path.lstrip("/") or "index.html"
            if os.path.exists(os.path.join(web, name)) and transferred > 1024:
                bodies.setdefault(name, []).append(transferred)
        self.assertIn("varenda.wasm", bodies)
        for name, transfers in bodies.items():
            self.assertEqual(len(transfers), 1, "%s came %d times: %s" % (name, len(transfers), transfers))
            size = os.path.getsize(os.path.join(web, name))
            self.assertLess(transfers[0], size + 2048, name)

        # A results page seen while the server answers is kept; with the network gone it comes
        # from the kept copy, which the page says, with the day it was kept.
        self.assertPassed(run_script(self.browser, self.server, "resultados.script"))
        self.worker("self.fetch = () => Promise.reject(new TypeError('offline')), true")
        report = run_script(self.browser, self.server, "resultado-salvo.script")
        self.assertPassed(report)
        today = self.browser.evaluate("(d => [d.getDate(), d.getMonth() + 1].map(n => String(n).padStart(2, '0'))"
                                      ".join('/') + '/' + d.getFullYear())(new Date())")
        self.assertEqual(widgets(report["dumps"]["salvo.json"])["mensagem"]["text"],
                         "Resultado salvo em %s — sem conexão" % today)
        # A screen reader is told the result and the notice as they arrive.
        told = self.browser.evaluate("document.getElementById('mirror-live').textContent")
        self.assertIn("Concurso: 2800", told)
        self.assertIn("Resultado salvo em %s — sem conexão" % today, told)

    def test_a_new_build_replaces_the_offline_copy(self):
        # A copy of the build whose worker the test can change, as a new build would.
        site = os.path.join(tempfile.mkdtemp(prefix="varenda-site-"), "web")
        shutil.copytree(os.path.join(ROOT, "build", "web"), site)
        for folder in (os.path.dirname(site), site):
            os.chmod(folder, 0o755)  # nginx's workers read as another user when started as root
        for name in os.listdir(site):
            os.chmod(os.path.join(site, name), 0o644)
        server = Server(self.results, SCRIPTS, site=site)
        self.addCleanup(server.stop)
        self.browser.open(server.base)
        self.browser.wait_for("navigator.serviceWorker.controller !== null", timeout=60,
                              what="the offline copy to take over")
        self.browser.wait_for("window.varenda.firstFrameMs !== null", what="the first frame")
        old = self.browser.evaluate("caches.keys()")
        self.assertEqual(len(old), 1, old)

        with open(os.path.join(site, "sw.js")) as f:
            worker = f.read()
        build = re.search(r"const BUILD = '([0-9a-f]+)'", worker).group(1)
        self.assertEqual(old, ["varenda-" + build])
        with open(os.path.join(site, "sw.js"), "w") as f:
            f.write(worker.replace(build, "0123456789abcdef"))
        # The page asks for a new worker at every start. Under the software renderer the app's
        # frames leave the page no idle time, and the browser never finishes that check (it does
        # as soon as the frames pause), so the frames pause while the test asks for it again.
        self.browser.evaluate("Module.pauseMainLoop(), navigator.serviceWorker.getRegistration()"
                              ".then(r => r.update()).finally(() => Module.resumeMainLoop())")
        # The new worker installs its copy, takes over and drops the old one.
        self.browser.wait_for("caches.keys().then(k => k.length === 1 && k[0] === 'varenda-0123456789abcdef')",
                              timeout=60, what="the new build's copy to replace the old one")
        server.stop()
        self.browser.open(server.base)
        self.browser.wait_for("window.varenda.firstFrameMs !== null", timeout=30,
                              what="the first frame from the new copy, without the server")


if __name__ == "__main__":
    unittest.main(verbosity=2)
