#!/usr/bin/python3
"""A real SMTP server on loopback for Kringlet's tests, built on aiosmtpd.

It prints "READY <port>" once it listens, and appends every accepted message to --record as one JSON
line: envelope sender and recipients, the decoded From, To and Subject headers, the decoded body, all
header names, and the raw message in Base64. Faults are scripted with --fault (several allowed):

  late-greeting          the greeting comes after one second
  split-replies          every reply is sent in two pieces
  421-on-3               the third message is refused with 421 and the connection closed
  drop-during-data-2     the connection is dropped while the second message's data arrives (once)
  silent-on-2            the second message's end of data is never answered
  no-8bitmime            the server does not offer 8BITMIME
  421-on-N               the Nth message is refused with 421 and the connection closed (any N)
  drop-at-N              the connection is dropped when the Nth message's data arrives (once)
  trickle-greeting       the greeting comes one byte every half second
  endless-greeting       the greeting is one line that never ends
  slow-data              every message is accepted half a second after its data arrived
  silent-after-N         the Nth message is stored (recorded) but its end of data is never answered
  strict-ehlo            EHLO is refused unless it names a domain or an address literal

Other switches: --refuse-rcpt ADDRESS (550 for that recipient, several allowed), --forward-rcpt ADDRESS (251), --refuse-sender (550 to
MAIL FROM), --mechanisms LOGIN,PLAIN (the AUTH mechanisms offered), --smtputf8 (offer SMTPUTF8), --ehlo-record
FILE (the names given to EHLO, one per line), --pipelining (offer PIPELINING; each record then says whether
RCPT TO and DATA had arrived together with MAIL FROM, in "pipelined").

Sign-in with a token: --mechanisms XOAUTH2,OAUTHBEARER offers those (with --auth naming any user), and
--oauth-tokens FILE (the valid access tokens as a JSON list, kept by tests/support/oauth_server.py) with
--oauth-user USER decide which logins succeed; a refused token gets the error challenge, and the client's
answer to it is appended to --auth-record as a JSON line with the mechanism and outcome of each try.
"""
import argparse
import asyncio
import base64
import email
import email.policy
import json
import re
import ssl
import sys

from aiosmtpd.controller import Controller
from aiosmtpd.smtp import MISSING, SMTP, AuthResult, LoginPassword


class Recorder:
    def __init__(self, args):
        self.args = args
        self.messages = 0
        self.dropped = False

    async def handle_EHLO(self, server, session, envelope, hostname, responses):
        if self.args.ehlo_record:
            with open(self.args.ehlo_record, "a", encoding="utf-8") as out:
                out.write(hostname + "\n")
        if "strict-ehlo" in self.args.fault and not re.fullmatch(
                r"\[(IPv6:[0-9a-fA-F:.]+|[0-9.]+)\]|([A-Za-z0-9-]+\.)+[A-Za-z0-9-]+", hostname):
            return ["501 5.5.4 Invalid EHLO argument"]
        session.host_name = hostname
        if self.args.pipelining:
            responses.insert(len(responses) - 1, "250-PIPELINING")
        return responses

    async def handle_MAIL(self, server, session, envelope, address, mail_options):
        if self.args.refuse_sender:
            return "550 5.7.1 Sender address rejected: not owned by user"
        envelope.mail_from = address
        # Commands still waiting in the buffer when MAIL FROM is read came in the same write.
        envelope.pipelined = b"DATA" in bytes(server._reader._buffer)
        envelope.mail_options.extend(mail_options)
        return "250 OK"

    async def handle_RCPT(self, server, session, envelope, address, rcpt_options):
        if address in self.args.forward_rcpt:
            envelope.rcpt_tos.append(address)
            return "251 2.1.5 User not local; will forward"
        if address in self.args.refuse_rcpt:
            return "550 5.1.1 <%s>: Recipient address rejected: User unknown" % address
        envelope.rcpt_tos.append(address)
        return "250 OK"

    async def auth_XOAUTH2(self, server, args):
        return await self.bearer(server, args, "XOAUTH2")

    async def auth_OAUTHBEARER(self, server, args):
        return await self.bearer(server, args, "OAUTHBEARER")

    async def bearer(self, server, args, mechanism):
        if len(args) == 2:
            blob = base64.b64decode(args[1])
        else:
            blob = await server.challenge_auth("", encode_to_b64=False)
            if blob is MISSING:
                return AuthResult(success=False, handled=True)
        text = blob.decode("utf-8")
        if mechanism == "OAUTHBEARER":
            header, _, text = text.partition("\x01")
            names = [p[2:] for p in header.split(",") if p.startswith("a=")]
            user = names[0].replace("=2C", ",").replace("=3D", "=") if names else ""
        fields = dict(p.split("=", 1) for p in text.split("\x01") if "=" in p)
        if mechanism == "XOAUTH2":
            user = fields.get("user", "")
        auth = fields.get("auth", "")
        token = auth[len("Bearer "):] if auth.startswith("Bearer ") else ""
        with open(self.args.oauth_tokens, encoding="utf-8") as tokens:
            valid = set(json.load(tokens))
        ok = token in valid and user == self.args.oauth_user and (
            mechanism == "XOAUTH2" or ("host" in fields and "port" in fields))
        entry = {"mechanism": mechanism, "ok": ok, "user": user}
        if not ok:
            status = {"status": "invalid_token" if mechanism == "OAUTHBEARER" else "401", "schemes": "bearer",
                      "scope": "send"}
            answer = await server.challenge_auth(json.dumps(status))
            entry["answer"] = None if answer is MISSING else base64.b64encode(answer).decode("ascii")
        if self.args.auth_record:
            with open(self.args.auth_record, "a", encoding="utf-8") as out:
                out.write(json.dumps(entry) + "\n")
        if ok:
            return AuthResult(success=True, auth_data={"mechanism": mechanism})
        if entry["answer"] is None:
            return AuthResult(success=False, handled=True)
        return AuthResult(success=False, handled=False, message="535 5.7.8 Username and Password not accepted")

    async def handle_DATA(self, server, session, envelope):
        self.messages += 1
        faults = self.args.fault
        if "slow-data" in faults:
            await asyncio.sleep(0.5)
        if "421-on-%d" % self.messages in faults:
            asyncio.get_event_loop().call_later(0.05, server.transport.close)
            return "421 Service not available, closing transmission channel"
        if "drop-at-%d" % self.messages in faults and not self.dropped:
            self.dropped = True
            server.transport.abort()
            return "451 dropped"
        if "drop-during-data-2" in faults and self.messages == 2 and not self.dropped:
            self.dropped = True
            server.transport.abort()
            return "451 dropped"
        if "silent-on-2" in faults and self.messages == 2:
            await asyncio.sleep(3600)
        raw = envelope.original_content or envelope.content
        if isinstance(raw, str):
            raw = raw.encode("utf-8")
        parsed = email.message_from_bytes(raw, policy=email.policy.default)
        record = {
            "mail_from": envelope.mail_from,
            "rcpt_tos": envelope.rcpt_tos,
            "from": str(parsed["From"]),
            "to": str(parsed["To"]),
            "subject": str(parsed["Subject"]),
            "headers": list(parsed.keys()),
            "body": parsed.get_content(),
            "raw": base64.b64encode(raw).decode("ascii"),
            "tls": session.ssl is not None or server.transport.get_extra_info("ssl_object") is not None,
            "authenticated": bool(session.authenticated),
            "mechanism": session.auth_data.get("mechanism") if isinstance(session.auth_data, dict) else None,
            "pipelined": getattr(envelope, "pipelined", False),
        }
        with open(self.args.record, "a", encoding="utf-8") as out:
            out.write(json.dumps(record) + "\n")
        if "silent-after-%d" % self.messages in faults:
            await asyncio.sleep(3600)
        return "250 Message accepted for delivery"


class FaultySMTP(SMTP):
    faults = []

    def __init__(self, *args, **kwargs):
        super().__init__(*args, **kwargs)
        # Access tokens make long AUTH lines.
        self.command_size_limits["AUTH"] = 16384

    async def push(self, status):
        if isinstance(status, str) and status.startswith("220 ") and not getattr(self, "_greeted", False) and (
                "trickle-greeting" in self.faults or "endless-greeting" in self.faults):
            self._greeted = True
            while True:
                self._writer.write(b"2" if "trickle-greeting" in self.faults else b"220-" + b"x" * 4096)
                await self._writer.drain()
                await asyncio.sleep(0.5 if "trickle-greeting" in self.faults else 0.001)
        if "late-greeting" in self.faults and isinstance(status, str) and status.startswith("220 ") and not getattr(self, "_greeted", False):
            self._greeted = True
            await asyncio.sleep(1.0)
        if "split-replies" in self.faults and isinstance(status, str) and len(status) > 4:
            data = (status + "\r\n").encode("utf-8")
            half = len(data) // 2
            self._writer.write(data[:half])
            await self._writer.drain()
            await asyncio.sleep(0.05)
            self._writer.write(data[half:])
            await self._writer.drain()
            return
        await super().push(status)


class Authenticator:
    def __init__(self, user, password):
        self.user = user
        self.password = password

    def __call__(self, server, session, envelope, mechanism, auth_data):
        if isinstance(auth_data, LoginPassword) and auth_data.login.decode() == self.user \
                and auth_data.password.decode() == self.password:
            return AuthResult(success=True)
        return AuthResult(success=False, handled=False)


class FaultyController(Controller):
    def factory(self):
        return FaultySMTP(self.handler, **self.SMTP_kwargs)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--host", default="127.0.0.1")
    parser.add_argument("--port", type=int, default=0)
    parser.add_argument("--record", required=True)
    parser.add_argument("--auth", help="user:password; AUTH is offered (see --mechanisms) and required")
    parser.add_argument("--cert")
    parser.add_argument("--key")
    parser.add_argument("--implicit-tls", action="store_true")
    parser.add_argument("--fault", action="append", default=[])
    parser.add_argument("--refuse-rcpt", action="append", default=[])
    parser.add_argument("--refuse-sender", action="store_true")
    parser.add_argument("--forward-rcpt", action="append", default=[])
    parser.add_argument("--mechanisms", default="LOGIN")
    parser.add_argument("--smtputf8", action="store_true")
    parser.add_argument("--ehlo-record")
    parser.add_argument("--oauth-tokens")
    parser.add_argument("--oauth-user")
    parser.add_argument("--auth-record")
    parser.add_argument("--pipelining", action="store_true")
    args = parser.parse_args()

    FaultySMTP.faults = args.fault
    kwargs = {"decode_data": False, "enable_SMTPUTF8": args.smtputf8}
    context = None
    if args.cert:
        context = ssl.create_default_context(ssl.Purpose.CLIENT_AUTH)
        context.load_cert_chain(args.cert, args.key)
    if args.auth:
        user, password = args.auth.split(":", 1)
        kwargs["authenticator"] = Authenticator(user, password)
        kwargs["auth_require_tls"] = context is not None and not args.implicit_tls
        offered = args.mechanisms.split(",")
        kwargs["auth_exclude_mechanism"] = [m for m in ("LOGIN", "PLAIN", "XOAUTH2", "OAUTHBEARER")
                                          if m not in offered]
    else:
        kwargs["auth_require_tls"] = False
    if context is not None and not args.implicit_tls:
        kwargs["tls_context"] = context
    if "no-8bitmime" in args.fault:
        kwargs["decode_data"] = True

    port = args.port
    if port == 0:
        import socket
        probe = socket.socket()
        probe.bind((args.host, 0))
        port = probe.getsockname()[1]
        probe.close()
    controller = FaultyController(Recorder(args), hostname=args.host, port=port,
                                  ssl_context=context if args.implicit_tls else None, ready_timeout=10,
                                  **kwargs)
    controller.start()
    print(f"READY {port}", flush=True)
    try:
        sys.stdin.read()
    finally:
        controller.stop()


if __name__ == "__main__":
    main()
