#!/usr/bin/python3
"""The real-name verification of the web build: its HTTPS post goes through the page's fetch to a
verification service of this test on 127.0.0.1 (a throw-away certificate that only this test's
browser trusts, by its key), the same request as the desktop's, and the answer verifies the
player."""
import base64
import hashlib
import http.server
import json
import pathlib
import ssl
import subprocess
import sys
import threading

from browser import Browser, BrowserError, PageServer, test_arguments

VERIFY_PATH = "/tobrinsdk/api/v5/ios/antiaddiction/realname/verify"
KNOWN = {("张三丰", "11010519491231002X"): "player-002X"}
DUMP = "WATERSORT_DUMP "


def make_certificate(folder):
    key, cert = folder / "key.pem", folder / "cert.pem"
    subprocess.run(["openssl", "req", "-x509", "-newkey", "rsa:2048", "-nodes", "-days", "1",
                    "-subj", "/CN=127.0.0.1", "-addext", "subjectAltName=IP:127.0.0.1",
                    "-keyout", str(key), "-out", str(cert)], check=True, capture_output=True)
    der = ssl.PEM_cert_to_DER_cert(cert.read_text())
    public_key = subprocess.run(["openssl", "x509", "-inform", "der", "-pubkey", "-noout"], input=der,
                                check=True, capture_output=True).stdout
    spki = subprocess.run(["openssl", "pkey", "-pubin", "-outform", "der"], input=public_key, check=True,
                          capture_output=True).stdout
    return key, cert, base64.b64encode(hashlib.sha256(spki).digest()).decode()


class VerifyService:
    """Answers the verification POST (and the browser's CORS preflight) over TLS."""

    def __init__(self, key, cert):
        self.requests = []
        service = self

        class Handler(http.server.BaseHTTPRequestHandler):
            def cors(self):
                self.send_header("Access-Control-Allow-Origin", "*")
                self.send_header("Access-Control-Allow-Methods", "POST")
                self.send_header("Access-Control-Allow-Headers", "content-type, accept")

            def do_OPTIONS(self):
                self.send_response(204)
                self.cors()
                self.end_headers()

            def do_POST(self):
                body = self.rfile.read(int(self.headers.get("Content-Length", 0)))
                service.requests.append({"path": self.path, "contentType": self.headers.get("Content-Type"),
                                         "body": json.loads(body)})
                request = service.requests[-1]["body"]
                player = KNOWN.get((request.get("name"), request.get("idNum")))
                answer = {"code": 1 if player else 0, "data": player or "", "msg": "ok" if player else "refused"}
                data = json.dumps(answer).encode()
                self.send_response(200 if self.path == VERIFY_PATH else 404)
                self.cors()
                self.send_header("Content-Type", "application/json")
                self.send_header("Content-Length", str(len(data)))
                self.end_headers()
                self.wfile.write(data)

            def log_message(self, *args):
                pass

        self.server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), Handler)
        context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
        context.load_cert_chain(cert, key)
        self.server.socket = context.wrap_socket(self.server.socket, server_side=True)
        threading.Thread(target=self.server.serve_forever, daemon=True).start()

    def address(self):
        return f"https://127.0.0.1:{self.server.server_address[1]}"

    def close(self):
        self.server.shutdown()
        self.server.server_close()


def main():
    args, work = test_arguments()

    key, cert, spki = make_certificate(work)
    service = VerifyService(key, cert)
    pages = PageServer(args.page_folder, args.scripts)
    browser = Browser(work / "profile", extra_args=[f"--ignore-certificate-errors-spki-list={spki}"])
    failures = []
    try:
        query = ("script=tests/realname_fetch.txt&remote=real_name_certification_switch=true"
                 f"&web-server={service.address()}")
        browser.navigate(pages.url("watersort.html?" + query))
        line = browser.wait_for_console(DUMP, timeout=120)
        dump = json.loads(line[len(DUMP):])
        browser.screenshot(work / "realname_verified.png")
        (work / "realname.json").write_text(json.dumps(dump, indent=2, ensure_ascii=False))
        if dump["realName"]["verified"] is not True:
            failures.append("the player is not verified")
        if len(service.requests) != 1:
            failures.append(f"{len(service.requests)} verification requests reached the service, not 1")
        else:
            request = service.requests[0]
            if request["path"] != VERIFY_PATH or not request["contentType"].startswith("application/json"):
                failures.append(f"unexpected request {request['path']} {request['contentType']}")
            if request["body"].get("name") != "张三丰":
                failures.append("the request did not carry the typed name")
        if browser.wait_for_console("WATERSORT_END ", timeout=30) != "WATERSORT_END 0":
            failures.append("the script did not finish with status 0")
    except (BrowserError, KeyError) as error:
        failures.append(str(error))
        print("\n".join(browser.console[-60:]))
    finally:
        browser.close()
        pages.close()
        service.close()
    for failure in failures:
        print("FAILED: " + failure)
    print(f"{0 if failures else 1} passed, {1 if failures else 0} failed (screenshot in {work})")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
