#!/usr/bin/env bash
# Creates (or brings up to date) the middleware's two database accounts and
# their grants on the database server: the private instance, or an external
# one named by TALVORIN_DB_HOST/PORT/USER/PASSWORD (an administrator account
# that may create users and grant). TALVORIN_DB_ACCOUNT_HOST limits the hosts
# the accounts may connect from (default '%'). With --print it only prints
# the statements, for a database administrator to run.
set -euo pipefail
. "$(dirname "$0")/lib.sh"
if [ -n "$TV_DB_EXTERNAL" ]; then tv_db_start; fi
tv_load_secrets
tv_secret_ensure DB_DESK_PASSWORD
tv_secret_ensure DB_AUTH_PASSWORD
if [ "${1:-}" = "--print" ]; then tv_db_grants_sql; else tv_db_grants_sql | tv_db_admin; fi
tv_log "accounts $TV_DB_DESK (statements) and $TV_DB_AUTH (credentials) granted"
