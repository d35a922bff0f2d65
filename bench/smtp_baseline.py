#!/usr/bin/python3
"""Sends N messages like Kringlet's notices with Python's smtplib over one connection, for comparison."""
import smtplib
import sys
import time
from email.message import EmailMessage

port, count = int(sys.argv[1]), int(sys.argv[2])
body = ("Hello!\r\n" + "    :\r\n" * 10 + "You give to Participant 2\r\n\r\n"
        "Notes, Gift Suggestions, or Special Instructions for Participant 2:\r\nBooks\r\n")
start = time.perf_counter()
with smtplib.SMTP("127.0.0.1", port) as client:
    client.ehlo("santa")
    for i in range(count):
        message = EmailMessage()
        message["From"] = "Santa Claus <santa@example.org>"
        message["To"] = f"Participant {i + 1} <p{i + 1}@example.org>"
        message["Subject"] = f"Participant {i + 1} Your Secret Santa"
        message.set_content(body)
        client.send_message(message)
print(f"{(time.perf_counter() - start) * 1000:.3f}")
