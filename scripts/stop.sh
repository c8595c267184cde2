#!/usr/bin/env bash
# Stops the middleware and the private database that scripts/run.sh started.
. "$(dirname "$0")/lib.sh"
tv_server_stop
tv_db_stop
