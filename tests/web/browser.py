"""Headless Chromium driven through the DevTools protocol on a pipe (no extra Python modules),
and the web build served by scripts/serve-web: what the web tests and the web benchmark share."""

import base64
import http.server
import json
import os
import shutil
import signal
import socket
import struct
import subprocess
import tempfile
import threading
import time
import urllib.request
import zlib

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))


class Browser:
    """One headless Chromium with one page, driven with DevTools protocol commands."""

    def __init__(self, width=405, height=720):
        self.profile = tempfile.mkdtemp(prefix="varenda-chromium-")
        to_browser_r, to_browser_w = os.pipe()
        from_browser_r, from_browser_w = os.pipe()
        args = [
            shutil.which("chromium") or "chromium", "--headless=new", "--remote-debugging-pipe",
            "--user-data-dir=" + self.profile, "--window-size=%d,%d" % (width, height),
            "--no-first-run", "--no-default-browser-check", "--disable-extensions", "--mute-audio",
            # WebGL 2 without a GPU: the browser's own software renderer.
            "--use-angle=swiftshader", "--enable-unsafe-swiftshader", "--ignore-gpu-blocklist",
        ]
        # Chromium's sandbox refuses to start as root (CI machines); elsewhere it stays on.
        if os.geteuid() == 0:
            args.insert(1, "--no-sandbox")
        args.append("about:blank")

        # The protocol runs on the browser's descriptors 3 (commands in) and 4 (answers out).
        moves = "3<&%d 4>&%d" % (to_browser_r, from_browser_w)
        moves += "".join(" %d>&-" % fd for fd in (to_browser_r, from_browser_w) if fd not in (3, 4))
        wired = ["bash", "-c", 'exec "$0" "$@" ' + moves] + args
        # VARENDA_CHROMIUM_LOG names a file for the browser's own messages.
        self.log = open(os.environ.get("VARENDA_CHROMIUM_LOG", os.devnull), "w")
        self.process = subprocess.Popen(wired, pass_fds=(to_browser_r, from_browser_w),
                                        stdout=subprocess.DEVNULL, stderr=self.log)
        os.close(to_browser_r)
        os.close(from_browser_w)
        self.out = os.fdopen(to_browser_w, "wb", buffering=0)
        self.inp = os.fdopen(from_browser_r, "rb", buffering=0)
        self.next_id = 0
        self.replies = {}
        self.events = []
        self.lock = threading.Condition()
        threading.Thread(target=self._read, daemon=True).start()
        target = self.call("Target.createTarget", url="about:blank")["targetId"]
        # Commands for the page go on the page's own channel of the protocol.
        self.page = self.call("Target.attachToTarget", targetId=target, flatten=True)["sessionId"]
        self.send("Page.enable")
        self.send("Runtime.enable")

    def _read(self):
        buffer = b""
        while True:
            chunk = self.inp.read(65536)
            if not chunk:
                with self.lock:
                    self.lock.notify_all()
                return
            buffer += chunk
            while b"\0" in buffer:
                message, buffer = buffer.split(b"\0", 1)
                data = json.loads(message)
                with self.lock:
                    if "id" in data:
                        self.replies[data["id"]] = data
                    else:
                        self.events.append(data)
                    self.lock.notify_all()

    def call(self, method, channel=None, timeout=60, **params):
        with self.lock:
            self.next_id += 1
            ident = self.next_id
        message = {"id": ident, "method": method, "params": params}
        if channel:
            message["sessionId"] = channel
        self.out.write(json.dumps(message).encode() + b"\0")
        deadline = time.time() + timeout
        with self.lock:
            while ident not in self.replies:
                left = deadline - time.time()
                if left <= 0 or self.process.poll() is not None:
                    raise RuntimeError("no answer to " + method)
                self.lock.wait(left)
            reply = self.replies.pop(ident)
        if "error" in reply:
            raise RuntimeError("%s: %s" % (method, reply["error"]))
        return reply.get("result", {})

    def send(self, method, **params):
        """A command to the page."""
        return self.call(method, channel=self.page, **params)

    def evaluate(self, expression, timeout=60):
        """The value of a JavaScript expression in the page (promises are awaited)."""
        result = self.send("Runtime.evaluate", expression=expression, awaitPromise=True, returnByValue=True,
                           timeout=timeout)
        if "exceptionDetails" in result:
            raise RuntimeError("page error: %s" % result["exceptionDetails"])
        return result["result"].get("value")

    def wait_for(self, expression, timeout=60, what=None):
        """Waits until the expression is truthy in the page; its value."""
        deadline = time.time() + timeout
        while True:
            try:
                value = self.evaluate(expression)
            except RuntimeError:
                value = None  # the page is between two documents
            if value:
                return value
            if time.time() > deadline:
                raise AssertionError("timed out waiting for " + (what or expression))
            time.sleep(0.1)

    def console(self):
        """The page's console lines so far (the app's log and error output among them)."""
        with self.lock:
            events = list(self.events)
        lines = []
        for event in events:
            if event.get("method") == "Runtime.consoleAPICalled":
                lines.append(" ".join(str(a.get("value", "")) for a in event["params"]["args"]))
        return lines

    def open(self, url):
        self.send("Page.navigate", url=url)
        self.wait_for("document.readyState === 'complete' && !!window.varenda", what="the page to load")

    def close(self):
        try:
            self.call("Browser.close", timeout=5)
        except Exception:
            pass
        try:
            self.process.wait(timeout=10)
        except subprocess.TimeoutExpired:
            self.process.kill()
            self.process.wait()
        for f in (self.out, self.inp, self.log):
            f.close()
        shutil.rmtree(self.profile, ignore_errors=True)


class FormService:
    """A form service on a free port of 127.0.0.1 that keeps every post it is sent."""

    def __init__(self):
        posts = self.posts = []

        class Handler(http.server.BaseHTTPRequestHandler):
            def do_POST(self):
                length = int(self.headers.get("Content-Length", 0))
                posts.append({"path": self.path, "type": self.headers.get("Content-Type", ""),
                              "body": self.rfile.read(length).decode()})
                self.send_response(200)
                self.send_header("Content-Length", "0")
                self.end_headers()

            def log_message(self, *args):
                pass

        self.server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), Handler)
        self.address = "http://127.0.0.1:%d/resposta" % self.server.server_address[1]
        threading.Thread(target=self.server.serve_forever, daemon=True).start()

    def stop(self):
        self.server.shutdown()
        self.server.server_close()


def free_port():
    with socket.socket() as s:
        s.bind(("127.0.0.1", 0))
        return s.getsockname()[1]


class Server:
    """scripts/serve-web on a free port of 127.0.0.1, with the given results and script folders,
    the form forwarded to `form` when one is given, and another copy of the build when `site`
    names one."""

    def __init__(self, results, scripts, form=None, site=None):
        self.port = free_port()
        self.base = "http://127.0.0.1:%d/" % self.port
        command = [os.path.join(ROOT, "scripts", "serve-web"), "--port", str(self.port), "--results", results,
                   "--scripts", scripts]
        if form:
            command += ["--form", form]
        if site:
            command += ["--site", site]
        self.process = subprocess.Popen(command, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE,
                                        start_new_session=True)
        deadline = time.time() + 20
        while True:
            try:
                urllib.request.urlopen(self.base, timeout=1).read()
                return
            except OSError:
                if self.process.poll() is not None or time.time() > deadline:
                    raise RuntimeError("serve-web did not start: %s" % self.process.stderr.read().decode())
                time.sleep(0.1)

    def stop(self):
        if self.process.poll() is None:
            # serve-web and its nginx are one process group of their own.
            os.killpg(self.process.pid, signal.SIGTERM)
            try:
                self.process.wait(timeout=10)
            except subprocess.TimeoutExpired:
                self.process.kill()
                self.process.wait()
        self.process.stderr.close()


def png_pixels(data_url):
    """(width, height, rows of RGB bytes) of a PNG given as a data: address; 8-bit RGB or RGBA."""
    raw = base64.b64decode(data_url.split(",", 1)[1])
    assert raw[:8] == b"\x89PNG\r\n\x1a\n", "not a PNG"
    pos, idat, width, height, channels = 8, b"", 0, 0, 3
    while pos < len(raw):
        length, kind = struct.unpack(">I4s", raw[pos:pos + 8])
        body = raw[pos + 8:pos + 8 + length]
        if kind == b"IHDR":
            width, height, depth, colour = struct.unpack(">IIBB", body[:10])
            assert depth == 8 and colour in (2, 6), "only 8-bit RGB or RGBA"
            channels = 3 if colour == 2 else 4
        elif kind == b"IDAT":
            idat += body
        pos += 12 + length
    data = zlib.decompress(idat)
    stride = width * channels
    rows, previous = [], bytearray(stride)
    for y in range(height):
        start = y * (stride + 1)
        kind, line = data[start], bytearray(data[start + 1:start + 1 + stride])
        for i in range(stride):
            left = line[i - channels] if i >= channels else 0
            up = previous[i]
            corner = previous[i - channels] if i >= channels else 0
            if kind == 1:
                line[i] = (line[i] + left) & 255
            elif kind == 2:
                line[i] = (line[i] + up) & 255
            elif kind == 3:
                line[i] = (line[i] + (left + up) // 2) & 255
            elif kind == 4:
                p = left + up - corner
                pa, pb, pc = abs(p - left), abs(p - up), abs(p - corner)
                line[i] = (line[i] + (left if pa <= pb and pa <= pc else up if pb <= pc else corner)) & 255
        rows.append(bytes(line) if channels == 3 else bytes(b for j, b in enumerate(line) if j % 4 != 3))
        previous = line
    return width, height, rows
