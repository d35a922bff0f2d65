#!/usr/bin/python3
"""An HTTPS server on loopback that serves the autoconfig file of mail programs for Kringlet's tests, with
--cert/--key. --serve says what /.well-known/autoconfig/mail/config-v1.1.xml gives: "good" (an SMTP server
with STARTTLS on 587), "malformed" (cut-off XML), "huge" (a valid start that goes on for 8 MiB),
"same-host" (a redirect to /moved/config.xml on the same host, which is good), "other-host" (a redirect to
the same file at 127.0.0.1). Every other path is 404. Prints "READY <port>"; stops when stdin closes."""
import argparse
import ssl
import sys
import threading
from http.server import BaseHTTPRequestHandler, ThreadingHTTPServer

GOOD = b"""<?xml version="1.0" encoding="UTF-8"?>
<clientConfig version="1.1">
  <emailProvider id="example.test">
    <domain>%EMAILDOMAIN%</domain>
    <incomingServer type="imap"><hostname>imap.example.test</hostname><port>993</port>
      <socketType>SSL</socketType><username>%EMAILADDRESS%</username></incomingServer>
    <outgoingServer type="smtp"><hostname>mail.example.test</hostname><port>25</port>
      <socketType>plain</socketType><username>%EMAILADDRESS%</username></outgoingServer>
    <outgoingServer type="smtp"><hostname>submit.%EMAILDOMAIN%</hostname><port>587</port>
      <socketType>STARTTLS</socketType><authentication>password-cleartext</authentication>
      <username>%EMAILLOCALPART%</username></outgoingServer>
  </emailProvider>
</clientConfig>
"""
PATH = "/.well-known/autoconfig/mail/config-v1.1.xml"


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--cert", required=True)
    parser.add_argument("--key", required=True)
    parser.add_argument("--serve", required=True)
    args = parser.parse_args()

    class Handler(BaseHTTPRequestHandler):
        def log_message(self, *_):
            pass

        def send_body(self, body):
            self.send_response(200)
            self.send_header("Content-Type", "text/xml")
            self.send_header("Content-Length", str(len(body)))
            self.end_headers()
            self.wfile.write(body)

        def do_GET(self):
            path = self.path.split("?")[0]
            if path == "/moved/config.xml" and args.serve == "same-host":
                return self.send_body(GOOD)
            if path != PATH:
                self.send_error(404)
                return
            if args.serve == "good":
                return self.send_body(GOOD)
            if args.serve == "malformed":
                return self.send_body(GOOD[: len(GOOD) // 2])
            if args.serve == "huge":
                self.send_response(200)
                self.send_header("Content-Type", "text/xml")
                self.end_headers()
                try:
                    self.wfile.write(GOOD.replace(b"</clientConfig>", b""))
                    for _ in range(128):
                        self.wfile.write(b"<!--" + b"x" * 65536 + b"-->")
                    self.wfile.write(b"</clientConfig>")
                except OSError:
                    pass
                return
            port = self.server.server_address[1]
            location = ("/moved/config.xml" if args.serve == "same-host"
                        else "https://127.0.0.1:%d%s" % (port, PATH))
            self.send_response(302)
            self.send_header("Location", location)
            self.send_header("Content-Length", "0")
            self.end_headers()

    server = ThreadingHTTPServer(("127.0.0.1", 0), Handler)
    context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
    context.load_cert_chain(args.cert, args.key)
    server.socket = context.wrap_socket(server.socket, server_side=True)
    threading.Thread(target=server.serve_forever, daemon=True).start()
    print("READY %d" % server.server_address[1], flush=True)
    sys.stdin.read()
    server.shutdown()


if __name__ == "__main__":
    main()
