#!/usr/bin/env bash
# Gives the machine a default printer that prints to PDF files, for the
# report's end-to-end test: starts the CUPS scheduler when it is not running
# (no service manager needed), adds the cups-pdf queue and makes it the
# default. Running it again changes nothing.
set -euo pipefail

queue="${CS_PDF_QUEUE:-CryoPDF}"
ppd=/usr/share/ppd/cups-pdf/CUPS-PDF_noopt.ppd

sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"

if ! command -v cupsd >/dev/null || [ ! -x /usr/lib/cups/backend/cups-pdf ] || [ ! -f "$ppd" ]; then
  echo "setup-printer: CUPS or cups-pdf is not installed (scripts/install-deps.sh installs them)" >&2
  exit 1
fi

scheduler_running() { lpstat -r 2>/dev/null | grep -q "scheduler is running"; }

if ! scheduler_running; then
  $sudo mkdir -p /run/cups /var/spool/cups /var/cache/cups /var/log/cups
  # Without -f the scheduler detaches itself and returns once it listens.
  $sudo cupsd
  for _ in $(seq 1 50); do
    scheduler_running && break
    sleep 0.2
  done
  if ! scheduler_running; then
    echo "setup-printer: the CUPS scheduler did not start; see /var/log/cups/error_log" >&2
    exit 1
  fi
fi

if ! lpstat -v "$queue" >/dev/null 2>&1; then
  $sudo lpadmin -p "$queue" -E -v cups-pdf:/ -P "$ppd" 2>/dev/null
fi
# A failed job is dropped, not retried. Pages are turned into PostScript by
# pdftocairo: the other renderers reduce the fonts to shapes without their
# letters, and the printed PDF could not be searched.
$sudo lpadmin -p "$queue" -o printer-error-policy=abort-job -o pdftops-renderer-default=pdftocairo
$sudo cupsenable "$queue"
$sudo cupsaccept "$queue"
if [ "$(lpstat -d 2>/dev/null | sed -n 's/^system default destination: //p')" != "$queue" ]; then
  $sudo lpadmin -d "$queue"
fi

echo "setup-printer: default printer is $(lpstat -d | sed -n 's/^system default destination: //p')"
