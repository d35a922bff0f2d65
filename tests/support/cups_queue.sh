#!/bin/bash
# Test fixture: makes sure a CUPS scheduler runs on this machine and has the print queue the notices test
# prints to. The queue uses the cups-pdf backend, which writes every job it gets as a PDF file into the
# folder given as the second argument. Exits 0 with nothing more to do when the scheduler cannot start:
# the test then says so and is skipped.
set -u
queue="$1"
out="$2"

if ! lpstat -r 2>/dev/null | grep -q "is running"; then
    command -v cupsd >/dev/null || unavailable "cupsd is not installed (packages cups, printer-driver-cups-pdf)"
    cupsd || unavailable "cupsd did not start"
    for _ in $(seq 50); do
        lpstat -r 2>/dev/null | grep -q "is running" && break
        sleep 0.2
    done
fi
lpstat -r 2>/dev/null | grep -q "is running" || unavailable "the CUPS scheduler is not running"

# This queue's own cups-pdf settings: every job goes to the given folder, named after its title.
cat > "/etc/cups/cups-pdf-$queue.conf" <<CONF
[[ -f "/etc/cups/cups-pdf-$queue.conf" ]] || unavailable "cups-pdf cannot be set up"
Out $out
AnonDirName $out
Label 0
TitlePref 1
UserUMask 0000
CONF
ppd=/usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd
lpadmin -p "$queue" -E -v "cups-pdf:/$queue" -P "$ppd" || unavailable "the queue could not be added"
cupsenable "$queue" && cupsaccept "$queue"
exit 0
