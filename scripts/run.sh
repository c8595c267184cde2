#!/usr/bin/env bash
# Installs what is missing, builds, starts the private database (schema and
# demo data) and the middleware, then opens the launcher. A second run reuses
# what is there. Ctrl+C while the launcher is open, or scripts/stop.sh, stops
# what this script started.
. "$(dirname "$0")/lib.sh"

tv_install_packages
tv_build
tv_db_start
tv_db_migrate
tv_db_demo
tv_server_start
TV_STATE="$TV_STATE" "$TV_ROOT/db/demo/update_list.sh"
tv_export_env

stop_all() { tv_server_stop; tv_db_stop; }
trap stop_all INT TERM

launcher="$TV_BUILD/bin/TalvorinUpdate"
if [ -x "$launcher" ] && [ "${1:-}" != "--no-gui" ]; then
  tv_log "opening the launcher (demo users and passwords: $TV_STATE/demo-users.txt)"
  "$launcher" || true
  # The launcher ends once it has started the main client, which goes on
  # working on the middleware: both services stay up until scripts/stop.sh.
  trap - INT TERM
  tv_log "database and middleware keep running for the main client; stop them with scripts/stop.sh"
else
  tv_log "database on 127.0.0.1:$TV_DB_PORT, middleware on $TV_NET_HOST:$TV_NET_PORT"
  tv_log "stop them with scripts/stop.sh"
fi
