"""A headless Chromium driven over the DevTools protocol on a pipe, and a local web server.

Used by the web build's tests and benchmarks: loads the page, collects its console lines, reads
values, takes screenshots. Talks to no address but 127.0.0.1.
"""
import argparse
import base64
import functools
import http.server
import json
import os
import pathlib
import queue
import shutil
import subprocess
import threading
import time


def test_arguments():
    """The page tests' command line (--page-folder, --scripts, --work), with the work folder
    emptied for this run."""
    parser = argparse.ArgumentParser()
    parser.add_argument("--page-folder", required=True)
    parser.add_argument("--scripts", required=True)
    parser.add_argument("--work", required=True)
    args = parser.parse_args()
    work = pathlib.Path(args.work)
    shutil.rmtree(work, ignore_errors=True)
    work.mkdir(parents=True)
    return args, work


class BrowserError(RuntimeError):
    pass


class PageServer:
    """Serves the page's folder, and the folder of test scripts under /tests/, on 127.0.0.1."""

    def __init__(self, page_folder, scripts_folder=None):
        page_folder = pathlib.Path(page_folder)
        scripts_folder = pathlib.Path(scripts_folder) if scripts_folder else None

        class Handler(http.server.SimpleHTTPRequestHandler):
            def translate_path(self, path):
                if scripts_folder and path.startswith("/tests/"):
                    name = pathlib.PurePosixPath(path.split("?", 1)[0]).name
                    return str(scripts_folder / name)
                return super().translate_path(path)

            def log_message(self, *args):
                pass

        handler = functools.partial(Handler, directory=str(page_folder))
        self.server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), handler)
        self.thread = threading.Thread(target=self.server.serve_forever, daemon=True)
        self.thread.start()

    def url(self, path):
        return f"http://127.0.0.1:{self.server.server_address[1]}/{path}"

    def close(self):
        self.server.shutdown()
        self.server.server_close()


def find_chromium():
    for name in ("chromium", "chromium-browser", "google-chrome"):
        found = shutil.which(name)
        if found:
            return found
    raise BrowserError("no Chromium found: run scripts/setup --web")


class Browser:
    """One headless Chromium with one page. Every call waits at most `timeout` seconds."""

    def __init__(self, profile, width=540, height=960, timeout=60, extra_args=()):
        self.timeout = timeout
        to_browser_read, self._to_browser = os.pipe()
        self._from_browser, from_browser_write = os.pipe()
        # The browser reads commands on its fd 3 and writes answers on fd 4.
        command = [
            find_chromium(), "--headless=new", "--remote-debugging-pipe", f"--user-data-dir={profile}",
            "--no-first-run", "--no-default-browser-check", "--disable-extensions",
            "--disable-background-networking", "--disable-component-update", "--disable-sync",
            "--enable-unsafe-swiftshader", "--use-angle=swiftshader", "--autoplay-policy=no-user-gesture-required",
            f"--window-size={width},{height}", *extra_args, "about:blank",
        ]
        if os.geteuid() == 0:
            command.insert(1, "--no-sandbox")

        # The shell moves the pipe's ends to the numbers the browser expects.
        wired = ["/bin/sh", "-c", f'exec "$@" 3<&{to_browser_read} 4>&{from_browser_write}', "sh"] + command
        self.process = subprocess.Popen(wired, pass_fds=(to_browser_read, from_browser_write),
                                        stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                                        stderr=subprocess.DEVNULL)
        os.close(to_browser_read)
        os.close(from_browser_write)
        self._next_id = 0
        self._answers = {}
        self._answered = threading.Condition()
        self.events = queue.Queue()
        self.console = []
        self._reader = threading.Thread(target=self._read, daemon=True)
        self._reader.start()
        self.session = None
        targets = self.call("Target.getTargets")["targetInfos"]
        page = next(t for t in targets if t["type"] == "page")
        self.session = self.call("Target.attachToTarget", targetId=page["targetId"], flatten=True)["sessionId"]
        for domain in ("Runtime.enable", "Page.enable"):
            self.call(domain)
        self.call("Emulation.setDeviceMetricsOverride", width=width, height=height, deviceScaleFactor=1,
                  mobile=False)

    def _read(self):
        buffer = b""
        while True:
            chunk = os.read(self._from_browser, 1 << 16)
            if not chunk:
                break
            buffer += chunk
            while b"\0" in buffer:
                message, buffer = buffer.split(b"\0", 1)
                data = json.loads(message)
                if "id" in data:
                    with self._answered:
                        self._answers[data["id"]] = data
                        self._answered.notify_all()
                else:
                    self._event(data)

    def _event(self, data):
        method = data.get("method")
        params = data.get("params", {})
        if method == "Runtime.consoleAPICalled":
            text = " ".join(str(arg.get("value", arg.get("description", ""))) for arg in params.get("args", []))
            self.console.append(text)
            self.events.put(("console", text))
        elif method == "Runtime.exceptionThrown":
            details = params.get("exceptionDetails", {})
            text = details.get("exception", {}).get("description", details.get("text", ""))
            self.console.append("exception: " + text)
            self.events.put(("exception", text))

    def call(self, method, **params):
        self._next_id += 1
        message_id = self._next_id
        message = {"id": message_id, "method": method, "params": params}
        if self.session:
            message["sessionId"] = self.session
        os.write(self._to_browser, json.dumps(message).encode() + b"\0")
        deadline = time.monotonic() + self.timeout
        with self._answered:
            while message_id not in self._answers:
                left = deadline - time.monotonic()
                if left <= 0 or self.process.poll() is not None:
                    raise BrowserError(f"no answer to {method}")
                self._answered.wait(min(left, 1.0))
            answer = self._answers.pop(message_id)
        if "error" in answer:
            raise BrowserError(f"{method}: {answer['error']}")
        return answer.get("result", {})

    def navigate(self, url):
        self.console.clear()
        self.events = queue.Queue()
        self.call("Page.navigate", url=url)

    def wait_for_console(self, starts_with, timeout=None):
        """The first console line (of this page load) that starts with the text."""
        deadline = time.monotonic() + (timeout or self.timeout)
        seen = 0
        while True:
            for line in self.console[seen:]:
                if line.startswith(starts_with):
                    return line
            seen = len(self.console)
            left = deadline - time.monotonic()
            if left <= 0:
                raise BrowserError(f"no console line starting with {starts_with!r} within the time; "
                                   f"the page said:\n" + "\n".join(self.console[-40:]))
            try:
                self.events.get(timeout=min(left, 0.5))
            except queue.Empty:
                pass

    def evaluate(self, expression):
        result = self.call("Runtime.evaluate", expression=expression, returnByValue=True, awaitPromise=True)
        if "exceptionDetails" in result:
            raise BrowserError(f"{expression}: {result['exceptionDetails']}")
        return result["result"].get("value")

    def screenshot(self, path):
        data = self.call("Page.captureScreenshot", format="png")["data"]
        pathlib.Path(path).write_bytes(base64.b64decode(data))

    def close(self):
        try:
            self.session = None
            self.call("Browser.close")
        except BrowserError:
            pass
        try:
            self.process.wait(timeout=10)
        except subprocess.TimeoutExpired:
            self.process.kill()
            self.process.wait()
        os.close(self._to_browser)
        os.close(self._from_browser)
