#!/usr/bin/python3
"""A DNS server on a loopback address for Kringlet's tests, built on dnslib. It answers from --records, a
JSON object {"name.": [["SRV", priority, weight, port, "target."], ["MX", preference, "exchange."]]}; other
names get NXDOMAIN. It listens on UDP port 53 of --address (the resolver asks there only) and prints "READY"
once it does; it stops when its standard input closes."""
import argparse
import json
import sys

from dnslib import MX, QTYPE, RCODE, RR, SRV
from dnslib.server import BaseResolver, DNSServer


class Resolver(BaseResolver):
    def __init__(self, records):
        self.records = {name.lower().rstrip(".") + ".": rows for name, rows in records.items()}

    def resolve(self, request, handler):
        reply = request.reply()
        name = str(request.q.qname).lower()
        qtype = QTYPE[request.q.qtype]
        rows = self.records.get(name)
        if rows is None:
            reply.header.rcode = RCODE.NXDOMAIN
            return reply
        for row in rows:
            if row[0] != qtype:
                continue
            if qtype == "SRV":
                data = SRV(priority=row[1], weight=row[2], port=row[3], target=row[4])
            else:
                data = MX(row[2], preference=row[1])
            reply.add_answer(RR(request.q.qname, QTYPE.reverse[qtype], rdata=data, ttl=60))
        return reply


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--address", required=True)
    parser.add_argument("--records", required=True)
    args = parser.parse_args()
    with open(args.records, encoding="utf-8") as source:
        records = json.load(source)
    server = DNSServer(Resolver(records), address=args.address, port=53)
    server.start_thread()
    print("READY", flush=True)
    try:
        sys.stdin.read()
    finally:
        server.stop()


if __name__ == "__main__":
    main()
