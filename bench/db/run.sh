#!/usr/bin/env bash
# Starts a private database and middleware of their own (a separate state
# folder and free ports, as scripts/test.sh does), fills the database with a
# million benchmark lines (kept for the next run), prints the status-board
# figures (its statements, then the screen through the middleware) and the
# CS progress inquiry's and the intangible-goods board's figures (a tenth of
# the sellers made travel agencies), and stops them again. BENCH_LINES changes the number of lines.
set -euo pipefail
ROOT="$(cd "$(dirname "$0")/../.." && pwd)"
export TALVORIN_STATE_DIR="${TALVORIN_BENCH_DB_STATE_DIR:-$ROOT/.state/bench-db}"
. "$ROOT/scripts/lib.sh"

tv_install_packages
tv_build
tv_start_isolated
LC_ALL=POSIX tv_db_migrate
# Statements are served to a signed-in session: the screen's benchmark signs
# in as the first super user.
LC_ALL=POSIX TALVORIN_DEMO_DATA=0 tv_db_demo
BENCH_TRAVEL_SHARE="${BENCH_TRAVEL_SHARE:-10}" "$ROOT/bench/db/generate.sh"
tv_server_start
tv_export_env
"$TV_BUILD/bin/bench_statusboard"
QT_QPA_PLATFORM="${QT_QPA_PLATFORM:-offscreen}" "$TV_BUILD/bin/bench_statusfill"
QT_QPA_PLATFORM="${QT_QPA_PLATFORM:-offscreen}" "$TV_BUILD/bin/bench_csprogress"
QT_QPA_PLATFORM="${QT_QPA_PLATFORM:-offscreen}" "$TV_BUILD/bin/bench_intangible"
