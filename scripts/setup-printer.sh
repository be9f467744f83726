#!/usr/bin/env bash
# Starts the CUPS scheduler when it is not running (no service manager
# needed), so that the report's end-to-end test can add cups-pdf queues of its
# own, print to them by name and remove them. Changes no queue and not the
# machine's default printer. Running it again changes nothing.
set -euo pipefail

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

echo "setup-printer: the CUPS scheduler is running"
