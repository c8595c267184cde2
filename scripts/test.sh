#!/usr/bin/env bash
# Runs the whole test suite: installs what is missing, builds, starts a private
# database and middleware of its own (a separate state folder and free ports,
# so a running demo instance is not touched), runs ctest, stops them again.
# Extra arguments go to ctest (e.g. -L unit, -R Net).
set -euo pipefail
ROOT="$(cd "$(dirname "$0")/.." && pwd)"
export TALVORIN_STATE_DIR="${TALVORIN_TEST_STATE_DIR:-$ROOT/.state/test}"
. "$ROOT/scripts/lib.sh"

tv_install_packages
tv_build

tv_start_isolated fresh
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
