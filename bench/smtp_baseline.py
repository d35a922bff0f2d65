#!/usr/bin/python3
"""Sends N messages like Kringlet's notices with Python's smtplib over one connection, for comparison.
Usage: smtp_baseline.py PORT COUNT [CAFILE LOGIN PASSWORD]; with the last three it uses STARTTLS and AUTH."""
import smtplib
import ssl
import sys
import time
from email.message import EmailMessage

port, count = int(sys.argv[1]), int(sys.argv[2])
body = ("Hello!\r\n" + "    :\r\n" * 10 + "You give to Participant 2\r\n\r\n"
        "Notes, Gift Suggestions, or Special Instructions for Participant 2:\r\nBooks\r\n")
start = time.perf_counter()
with smtplib.SMTP("127.0.0.1", port) as client:
    client.ehlo("santa")
    if len(sys.argv) > 5:
        client.starttls(context=ssl.create_default_context(cafile=sys.argv[3]))
        client.ehlo("santa")
        client.login(sys.argv[4], sys.argv[5])
    for i in range(count):
        message = EmailMessage()
        message["From"] = "Santa Claus <santa@example.org>"
        message["To"] = f"Participant {i + 1} <p{i + 1}@example.org>"
        message["Subject"] = f"Participant {i + 1} Your Secret Santa"
        message.set_content(body)
        client.send_message(message)
print(f"{(time.perf_counter() - start) * 1000:.3f}")
