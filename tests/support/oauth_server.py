#!/usr/bin/python3
"""An OAuth 2.0 authorization server on loopback for Kringlet's sign-in tests.

GET /authorize approves at once (or, with --deny, refuses) and redirects to the loopback redirect URI with a
code (or an error) and the state. POST /token takes the authorization code with the PKCE verifier (checked
against the S256 challenge, the client ID and the redirect URI) or a refresh token, and issues an access
token, a new refresh token (the old one stops working) and, when "openid" was asked for, an ID token naming
--account. Every issued access token that is still valid is written to --tokens as a JSON list, which
tests/support/smtp_server.py reads to check XOAUTH2 and OAUTHBEARER logins.

Commands on standard input, each answered with "DONE" on standard output:
  expire   every access token stops being valid (refresh tokens still work)
  revoke   every access and refresh token stops being valid
Each request is appended to --record as a JSON line (path, grant type, outcome).
Prints "READY <port>" once it listens."""
import argparse
import base64
import hashlib
import json
import os
import secrets
import sys
import threading
import urllib.parse
from http.server import BaseHTTPRequestHandler, ThreadingHTTPServer

parser = argparse.ArgumentParser()
parser.add_argument("--client-id", required=True)
parser.add_argument("--account", default="santa@example.org")
parser.add_argument("--tokens", required=True)
parser.add_argument("--record", required=True)
parser.add_argument("--deny", action="store_true")
parser.add_argument("--lifetime", type=int, default=3600)
args = parser.parse_args()

lock = threading.Lock()
codes = {}            # code -> (client_id, redirect_uri, challenge, scope)
refresh_tokens = {}   # refresh token -> scope
access_tokens = set()


def b64url(data):
    return base64.urlsafe_b64encode(data).rstrip(b"=").decode("ascii")


def write_tokens():
    path = args.tokens
    with open(path + ".new", "w", encoding="utf-8") as out:
        json.dump(sorted(access_tokens), out)
    os.replace(path + ".new", path)


def record(entry):
    with open(args.record, "a", encoding="utf-8") as out:
        out.write(json.dumps(entry) + "\n")


def issue(scope):
    access = "at-" + secrets.token_urlsafe(24)
    refresh = "rt-" + secrets.token_urlsafe(24)
    access_tokens.add(access)
    refresh_tokens[refresh] = scope
    write_tokens()
    reply = {"access_token": access, "token_type": "Bearer", "expires_in": args.lifetime,
             "refresh_token": refresh, "scope": scope}
    if "openid" in scope.split():
        claims = {"iss": "loopback", "aud": args.client_id, "email": args.account}
        reply["id_token"] = ".".join([b64url(b'{"alg":"none"}'), b64url(json.dumps(claims).encode()), ""])
    return reply


class Handler(BaseHTTPRequestHandler):
    def log_message(self, *unused):
        pass

    def answer(self, status, body, headers=()):
        data = json.dumps(body).encode() if body is not None else b""
        self.send_response(status)
        for name, value in headers:
            self.send_header(name, value)
        if body is not None:
            self.send_header("Content-Type", "application/json")
        self.send_header("Content-Length", str(len(data)))
        self.end_headers()
        self.wfile.write(data)

    def do_GET(self):
        url = urllib.parse.urlsplit(self.path)
        query = dict(urllib.parse.parse_qsl(url.query))
        if url.path != "/authorize":
            return self.answer(404, {"error": "not_found"})
        redirect = query.get("redirect_uri", "")
        target = urllib.parse.urlsplit(redirect)
        problems = []
        if query.get("response_type") != "code":
            problems.append("response_type")
        if query.get("client_id") != args.client_id:
            problems.append("client_id")
        if query.get("code_challenge_method") != "S256" or len(query.get("code_challenge", "")) != 43:
            problems.append("pkce")
        if target.scheme != "http" or target.hostname not in ("127.0.0.1", "localhost"):
            problems.append("redirect_uri")
        record({"path": "/authorize", "scope": query.get("scope"), "problems": problems})
        if problems:
            return self.answer(400, {"error": "invalid_request", "error_description": ",".join(problems)})
        params = {"state": query.get("state", "")}
        if args.deny:
            params["error"] = "access_denied"
            params["error_description"] = "The user declined."
        else:
            # Google's codes hold a "/", which the redirect carries encoded.
            code = "4/" + secrets.token_urlsafe(16)
            with lock:
                codes[code] = (query["client_id"], redirect, query["code_challenge"], query.get("scope", ""))
            params["code"] = code
        location = redirect + ("&" if "?" in redirect else "?") + urllib.parse.urlencode(params)
        self.answer(302, None, [("Location", location)])

    def do_POST(self):
        url = urllib.parse.urlsplit(self.path)
        body = self.rfile.read(int(self.headers.get("Content-Length", "0"))).decode("utf-8")
        form = dict(urllib.parse.parse_qsl(body))
        if url.path != "/token":
            return self.answer(404, {"error": "not_found"})
        grant = form.get("grant_type")
        with lock:
            if form.get("client_id") != args.client_id or "client_secret" in form:
                outcome, reply = "invalid_client", None
            elif grant == "authorization_code":
                entry = codes.pop(form.get("code", ""), None)
                verifier = form.get("code_verifier", "")
                if entry is None:
                    outcome, reply = "invalid_grant", None
                elif b64url(hashlib.sha256(verifier.encode()).digest()) != entry[2]:
                    outcome, reply = "invalid_grant", None
                elif form.get("redirect_uri") != entry[1]:
                    outcome, reply = "invalid_grant", None
                else:
                    outcome, reply = "ok", issue(entry[3])
            elif grant == "refresh_token":
                scope = refresh_tokens.pop(form.get("refresh_token", ""), None)
                if scope is None:
                    outcome, reply = "invalid_grant", None
                else:
                    outcome, reply = "ok", issue(scope)
            else:
                outcome, reply = "unsupported_grant_type", None
        record({"path": "/token", "grant_type": grant, "outcome": outcome})
        if reply is None:
            return self.answer(400, {"error": outcome, "error_description": "refused: " + outcome})
        self.answer(200, reply, [("Cache-Control", "no-store")])


def main():
    write_tokens()
    server = ThreadingHTTPServer(("127.0.0.1", 0), Handler)
    threading.Thread(target=server.serve_forever, daemon=True).start()
    print(f"READY {server.server_address[1]}", flush=True)
    for line in sys.stdin:
        command = line.strip()
        with lock:
            if command in ("expire", "revoke"):
                access_tokens.clear()
            if command == "revoke":
                refresh_tokens.clear()
            write_tokens()
        print("DONE", flush=True)
    server.shutdown()


if __name__ == "__main__":
    main()
