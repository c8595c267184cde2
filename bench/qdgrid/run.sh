#!/usr/bin/env bash
# Starts a private database and middleware of its own (a separate state folder
# and free ports, as scripts/test.sh does), prints the grid's figures, and
# stops them again.
set -euo pipefail
ROOT="$(cd "$(dirname "$0")/../.." && pwd)"
export TALVORIN_STATE_DIR="${TALVORIN_BENCH_STATE_DIR:-$ROOT/.state/bench-qdgrid}"
. "$ROOT/scripts/lib.sh"

tv_install_packages
tv_build
tv_server_stop
tv_db_stop
if [ -z "${TALVORIN_DB_HOST:-}" ]; then TV_DB_PORT="$(tv_free_port)"; fi
TV_NET_PORT="$(tv_free_port)"
cleanup() { tv_server_stop; tv_db_stop; }
trap cleanup EXIT
tv_db_start
tv_server_start
tv_export_env
QT_QPA_PLATFORM="${QT_QPA_PLATFORM:-offscreen}" "$TV_BUILD/bin/bench_qdgrid" "$@"
