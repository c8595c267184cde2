#!/usr/bin/env bash
# Starts a private database and middleware of its own (a separate state folder
# and free ports, as scripts/test.sh does), prints the delivery-photo sheet's
# figures, and stops them again. Its lines and files are removed at the end.
set -euo pipefail
ROOT="$(cd "$(dirname "$0")/../.." && pwd)"
export TALVORIN_STATE_DIR="${TALVORIN_BENCH_STATE_DIR:-$ROOT/.state/bench-status}"
. "$ROOT/scripts/lib.sh"

tv_install_packages
tv_build
tv_start_isolated
LC_ALL=POSIX tv_db_migrate
LC_ALL=POSIX TALVORIN_DEMO_DATA=0 tv_db_demo
tv_server_start
tv_export_env
QT_QPA_PLATFORM="${QT_QPA_PLATFORM:-offscreen}" "$TV_BUILD/bin/bench_photosheet" "$@"
