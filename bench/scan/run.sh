#!/usr/bin/env bash
# Starts a private database and middleware of its own (a separate state folder
# and free ports, as scripts/test.sh does), prints the scan popup's figures,
# and stops them again. Arguments name the programs (bench_scan,
# bench_receiving, bench_deliverybatch); without any, all three run.
set -euo pipefail
ROOT="$(cd "$(dirname "$0")/../.." && pwd)"
export TALVORIN_STATE_DIR="${TALVORIN_BENCH_STATE_DIR:-$ROOT/.state/bench-scan}"
. "$ROOT/scripts/lib.sh"

tv_install_packages
tv_build
tv_start_isolated
LC_ALL=POSIX tv_db_migrate
LC_ALL=POSIX TALVORIN_DEMO_DATA=0 tv_db_demo
tv_server_start
tv_export_env
for program in "${@:-bench_scan bench_receiving bench_deliverybatch}"; do
  for p in $program; do
    QT_QPA_PLATFORM="${QT_QPA_PLATFORM:-offscreen}" "$TV_BUILD/bin/$p"
  done
done
