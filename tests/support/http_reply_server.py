#!/usr/bin/python3
"""A small HTTP server on loopback for the update check: answers every POST with the text of --reply (or
never answers with --silent, redirects to --redirect, or sends an endless answer with --endless), and appends each request's path, headers and body to --record as JSON lines.
Prints "READY <port>" once it listens."""
import argparse
import json
import sys
import threading
import time
from http.server import BaseHTTPRequestHandler, ThreadingHTTPServer

parser = argparse.ArgumentParser()
parser.add_argument("--reply", default="")
parser.add_argument("--silent", action="store_true")
parser.add_argument("--redirect")
parser.add_argument("--endless", action="store_true")
parser.add_argument("--record", required=True)
args = parser.parse_args()


class Handler(BaseHTTPRequestHandler):
    def do_POST(self):
        body = self.rfile.read(int(self.headers.get("Content-Length", "0")))
        with open(args.record, "a", encoding="utf-8") as out:
            out.write(json.dumps({"path": self.path, "body": body.decode("latin-1"),
                                  "agent": self.headers.get("User-Agent"),
                                  "type": self.headers.get("Content-Type"),
                                  "cache": self.headers.get("Cache-Control")}) + "\n")
        if args.silent:
            time.sleep(3600)
            return
        if args.redirect:
            self.send_response(307)
            self.send_header("Location", args.redirect)
            self.send_header("Content-Length", "0")
            self.end_headers()
            return
        if args.endless:
            self.send_response(200)
            self.send_header("Content-Type", "text/html")
            self.end_headers()
            chunk = b"x" * 65536
            try:
                for _ in range(16384):  # at most 1 GiB, then the server gives up by itself
                    self.wfile.write(chunk)
            except OSError:
                pass
            return
        data = args.reply.encode("latin-1")
        self.send_response(200)
        self.send_header("Content-Type", "text/html")
        self.send_header("Content-Length", str(len(data)))
        self.end_headers()
        self.wfile.write(data)

    def log_message(self, *unused):
        pass


server = ThreadingHTTPServer(("127.0.0.1", 0), Handler)
server.daemon_threads = True
threading.Thread(target=server.serve_forever, daemon=True).start()
print(f"READY {server.server_address[1]}", flush=True)
sys.stdin.read()
