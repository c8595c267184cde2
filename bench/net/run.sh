#!/usr/bin/env bash
# Starts a private database and middleware of its own (a separate state folder
# and free ports, as scripts/test.sh does), prints the middleware's figures,
# and stops them again.
set -euo pipefail
ROOT="$(cd "$(dirname "$0")/../.." && pwd)"
export TALVORIN_STATE_DIR="${TALVORIN_BENCH_STATE_DIR:-$ROOT/.state/bench}"
. "$ROOT/scripts/lib.sh"

tv_install_packages
tv_build
tv_start_isolated
# The middleware signs in with the accounts the migrations make.
LC_ALL=POSIX tv_db_migrate
# Statements are served to a signed-in session: the benchmark signs in as the
# first super user.
LC_ALL=POSIX TALVORIN_DEMO_DATA=0 tv_db_demo
tv_db_scratch_grants NETBENCH_WIDE
tv_server_start
tv_export_env
"$TV_BUILD/bin/bench_net" "$@"
