#!/usr/bin/env bash
# Starts a private database and middleware of its own (as bench/net/run.sh
# does), prints the middleware's memory under hostile and large frames
# (bench/net/rss_probe.py), and stops them again.
set -euo pipefail
ROOT="$(cd "$(dirname "$0")/../.." && pwd)"
export TALVORIN_STATE_DIR="${TALVORIN_BENCH_STATE_DIR:-$ROOT/.state/bench}"
. "$ROOT/scripts/lib.sh"

tv_install_packages
tv_build
tv_start_isolated
tv_server_start
tv_export_env
TV_NET_PID="$(cat "$TV_NET_PID")" python3 "$ROOT/bench/net/rss_probe.py"
