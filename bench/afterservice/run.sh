#!/usr/bin/env bash
# Starts a private database and middleware of its own (a separate state folder
# and free ports, as scripts/test.sh does), prints the after-service screens' figures,
# and stops them again. Arguments go to every program (a row count).
set -euo pipefail
ROOT="$(cd "$(dirname "$0")/../.." && pwd)"
export TALVORIN_STATE_DIR="${TALVORIN_BENCH_STATE_DIR:-$ROOT/.state/bench-afterservice}"
. "$ROOT/scripts/lib.sh"

tv_install_packages
tv_build
tv_start_isolated
LC_ALL=POSIX tv_db_migrate
LC_ALL=POSIX TALVORIN_DEMO_DATA=0 tv_db_demo
tv_server_start
tv_export_env
for b in bench_stockbulk bench_stockhistory bench_closingexport; do
  [ -x "$TV_BUILD/bin/$b" ] && QT_QPA_PLATFORM="${QT_QPA_PLATFORM:-offscreen}" "$TV_BUILD/bin/$b" "$@"
done
