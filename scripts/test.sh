#!/usr/bin/env bash
# Runs the whole test suite: installs what is missing, builds, starts a private
# database and middleware of its own (a separate state folder and free ports,
# so a running demo instance is not touched), runs ctest, stops them again.
# Extra arguments go to ctest (e.g. -L unit, -R Net).
# With --cluster (first argument) the suite runs against node 1 of a fresh
# local Galera cluster (scripts/cluster.sh; two nodes, or
# TALVORIN_CLUSTER_NODES), with a state folder of its own, and the two-node
# tests (label cluster) run as well.
set -euo pipefail
ROOT="$(cd "$(dirname "$0")/.." && pwd)"
CLUSTER=""
if [ "${1:-}" = "--cluster" ]; then CLUSTER=1; shift; fi
if [ -n "$CLUSTER" ]; then
  export TALVORIN_STATE_DIR="${TALVORIN_TEST_STATE_DIR:-$ROOT/.state/test-cluster}"
  unset TALVORIN_DB_HOST TALVORIN_DB_PORT TALVORIN_DB_USER TALVORIN_DB_PASSWORD
  # The two-node tests need two; a third would only cost the machine more.
  export TALVORIN_CLUSTER_NODES="${TALVORIN_CLUSTER_NODES:-2}"
else
  export TALVORIN_STATE_DIR="${TALVORIN_TEST_STATE_DIR:-$ROOT/.state/test}"
fi
. "$ROOT/scripts/lib.sh"

tv_install_packages
tv_build

if [ -n "$CLUSTER" ]; then
  tv_server_stop
  tv_cluster_stop
  rm -rf "$TV_CLUSTER_DIR" "$TV_STATE/demo-users.txt" "$TV_STATE/files"
  trap 'tv_server_stop; tv_cluster_stop' EXIT
  tv_cluster_start
  tv_cluster_use_node1
  TV_NET_PORT="$(tv_free_port)"
  tv_db_start
else
  tv_start_isolated fresh
fi
# Loaded under a POSIX locale, as for an ordinary user without one: texts must
# not depend on the locale's character set (the seed captions test checks them).
LC_ALL=POSIX tv_db_migrate
LC_ALL=POSIX tv_db_demo
tv_db_test_grants
tv_server_start
tv_export_env
export TALVORIN_REQUIRE_SERVICES=1

cd "$TV_BUILD"
ctest --output-on-failure -j"${TALVORIN_TEST_JOBS:-$(nproc)}" "$@"
