# Shared functions of the set-up, run, test and stop scripts. Source it.
# Everything the project starts lives under the state folder ($TALVORIN_STATE_DIR,
# default <repo>/.state), and only what is recorded there is ever stopped.
set -euo pipefail

TV_ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
TV_STATE="${TALVORIN_STATE_DIR:-$TV_ROOT/.state}"
TV_BUILD="${TALVORIN_BUILD_DIR:-$TV_ROOT/build}"
TV_DB_PORT="${TALVORIN_DB_PORT:-13306}"
TV_NET_PORT="${TALVORIN_NET_PORT:-13025}"
TV_NET_HOST="${TALVORIN_NET_HOST:-127.0.0.1}"
# An external MySQL-dialect server replaces the private instance when
# TALVORIN_DB_HOST is set (with TALVORIN_DB_PORT, TALVORIN_DB_USER, TALVORIN_DB_PASSWORD).
TV_DB_EXTERNAL="${TALVORIN_DB_HOST:+1}"

# Debian packages the build, the services and the tests need. The fonts are
# every family the font table (platform/fonts) resolves the designed fonts to:
# Nanum for Hangul, Liberation for the Windows Latin faces, DejaVu for the UI faces.
TV_PACKAGES=(
  build-essential cmake ninja-build pkg-config git
  qt6-base-dev qt6-base-dev-tools qt6-multimedia-dev libgl1-mesa-dev qt6-webengine-dev
  libgtest-dev googletest
  mariadb-server mariadb-client libmariadb-dev
  libzint-dev libxlsxwriter-dev libfreexl-dev libzip-dev libpugixml-dev
  libssl-dev openssl libsodium-dev zlib1g-dev libjpeg-dev
  fonts-nanum fonts-liberation fonts-dejavu-core
  zbar-tools poppler-utils python3 xvfb xauth
)

tv_log() { printf '[talvorin] %s\n' "$*" >&2; }

tv_sudo() { if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi; }

tv_install_packages() {
  local missing=()
  for p in "${TV_PACKAGES[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  if [ ${#missing[@]} -gt 0 ]; then
    tv_log "installing: ${missing[*]}"
    tv_sudo apt-get update -qq
    tv_sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "${missing[@]}"
  fi
}

tv_build() {
  tv_log "building in $TV_BUILD"
  cmake -S "$TV_ROOT" -B "$TV_BUILD" -G Ninja -DCMAKE_BUILD_TYPE="${TALVORIN_BUILD_TYPE:-RelWithDebInfo}" >/dev/null
  cmake --build "$TV_BUILD" -j"${TALVORIN_BUILD_JOBS:-$(nproc)}"
}

tv_secret() { head -c 24 /dev/urandom | od -An -tx1 | tr -d ' \n'; }

# key=value file readable by the owner only; created once, reused afterwards.
tv_secrets_file() { echo "$TV_STATE/secrets.env"; }
tv_load_secrets() {
  local f; f="$(tv_secrets_file)"
  mkdir -p "$TV_STATE"
  if [ ! -f "$f" ]; then
    ( umask 077
      { echo "DB_APP_PASSWORD=$(tv_secret)"; echo "NET_PASSWORD=$(tv_secret)"; } > "$f" )
  fi
  # shellcheck disable=SC1090
  . "$f"
}

tv_pid_alive() { [ -f "$1" ] && kill -0 "$(cat "$1")" 2>/dev/null; }

# --- database -------------------------------------------------------------

TV_DB_DIR="$TV_STATE/db"
TV_DB_SOCK="$TV_DB_DIR/mysqld.sock"
TV_DB_PID="$TV_DB_DIR/mysqld.pid"
# The run script's database is a system of record: every commit is written to
# disk before it returns (1). Test and benchmark instances are thrown away
# after the run, so tv_start_isolated lets them flush once a second (2).
TV_DB_FLUSH=1

# Administrative client of the database (schema loading, grants). The scripts
# are UTF-8: the client character set is named, never taken from the locale
# (a POSIX locale would store every Hangul text double-encoded).
tv_db_admin() {
  if [ -n "$TV_DB_EXTERNAL" ]; then
    mariadb --defaults-extra-file="$TV_STATE/db-external.cnf" --default-character-set=utf8mb4 "$@"
  else
    mariadb --no-defaults --default-character-set=utf8mb4 --socket="$TV_DB_SOCK" -u "$(id -un)" "$@"
  fi
}

tv_db_start() {
  tv_load_secrets
  if [ -n "$TV_DB_EXTERNAL" ]; then
    ( umask 077; printf '[client]\nhost=%s\nport=%s\nuser=%s\npassword=%s\n' \
        "$TALVORIN_DB_HOST" "$TV_DB_PORT" "${TALVORIN_DB_USER:?}" "${TALVORIN_DB_PASSWORD:?}" \
        > "$TV_STATE/db-external.cnf" )
    tv_log "using the external database server $TALVORIN_DB_HOST:$TV_DB_PORT"
    tv_db_external_databases
    return
  fi
  mkdir -p "$TV_DB_DIR"
  if tv_pid_alive "$TV_DB_PID"; then tv_log "database already running"; return; fi
  local user; user="$(id -un)"
  mkdir -p "$TV_DB_DIR/tmp"
  if [ ! -d "$TV_DB_DIR/data/mysql" ]; then
    tv_log "initialising the private database in $TV_DB_DIR/data"
    # No name resolution at all: a machine without an /etc/hosts entry for its
    # own name (or none for localhost) must work. --skip-name-resolve makes the
    # grant rows use addresses; --force skips the install's own host look-up.
    # Temporary tables go to a folder of this instance, not the shared /tmp.
    if ! mariadb-install-db --no-defaults --datadir="$TV_DB_DIR/data" --user="$user" \
        --tmpdir="$TV_DB_DIR/tmp" --auth-root-authentication-method=socket --skip-test-db \
        --skip-name-resolve --force >"$TV_DB_DIR/install.log" 2>&1; then
      # The cause stands before the install's general advice at the end.
      tv_log "initialising the database failed; from $TV_DB_DIR/install.log:"
      { grep -iE "error|warning|fatal|neither host|can't|cannot" "$TV_DB_DIR/install.log" \
          || tail -n 20 "$TV_DB_DIR/install.log"; } | head -n 20 >&2
      # A half-made data folder would be taken as initialised by the next run.
      rm -rf "$TV_DB_DIR/data"
      return 1
    fi
  fi
  tv_log "starting the private database on 127.0.0.1:$TV_DB_PORT"
  # mariadbd lives in /usr/sbin, which is not on an ordinary user's PATH.
  local mariadbd; mariadbd="$(PATH="$PATH:/usr/sbin:/sbin" command -v mariadbd)" \
    || { tv_log "mariadbd not found (package mariadb-server)"; return 1; }
  setsid "$mariadbd" --no-defaults --datadir="$TV_DB_DIR/data" --socket="$TV_DB_SOCK" \
    --port="$TV_DB_PORT" --bind-address=127.0.0.1 --pid-file="$TV_DB_PID" --tmpdir="$TV_DB_DIR/tmp" \
    --log-error="$TV_DB_DIR/error.log" --user="$user" \
    --character-set-server=utf8mb4 --collation-server=utf8mb4_general_ci \
    --sql-mode=STRICT_TRANS_TABLES,ERROR_FOR_DIVISION_BY_ZERO,NO_ENGINE_SUBSTITUTION \
    --max-connections=1000 --innodb-buffer-pool-size=1G --innodb-flush-log-at-trx-commit="$TV_DB_FLUSH" \
    --skip-name-resolve --log-bin-trust-function-creators=1 \
    </dev/null >"$TV_DB_DIR/mariadbd.out" 2>&1 &
  local i
  for i in $(seq 1 120); do
    if mariadb-admin --no-defaults --socket="$TV_DB_SOCK" -u "$user" ping >/dev/null 2>&1; then break; fi
    sleep 0.5
  done
  tv_db_admin -e "select 1" >/dev/null || { tv_log "database did not start; see $TV_DB_DIR/error.log"; return 1; }
  tv_db_admin <<SQL
CREATE DATABASE IF NOT EXISTS TALVRDB CHARACTER SET utf8mb4 COLLATE utf8mb4_general_ci;
CREATE DATABASE IF NOT EXISTS TALVR_AS_DB CHARACTER SET utf8mb4 COLLATE utf8mb4_general_ci;
CREATE USER IF NOT EXISTS 'talvorin'@'localhost' IDENTIFIED BY '$DB_APP_PASSWORD';
CREATE USER IF NOT EXISTS 'talvorin'@'127.0.0.1' IDENTIFIED BY '$DB_APP_PASSWORD';
ALTER USER 'talvorin'@'localhost' IDENTIFIED BY '$DB_APP_PASSWORD';
ALTER USER 'talvorin'@'127.0.0.1' IDENTIFIED BY '$DB_APP_PASSWORD';
GRANT ALL PRIVILEGES ON TALVRDB.* TO 'talvorin'@'localhost', 'talvorin'@'127.0.0.1';
GRANT ALL PRIVILEGES ON TALVR_AS_DB.* TO 'talvorin'@'localhost', 'talvorin'@'127.0.0.1';
FLUSH PRIVILEGES;
SQL
}

# On an external server the account creates the two databases when they are
# missing (its rights on them allow that); without those rights it says what
# an administrator grants.
tv_db_external_databases() {
  if ! tv_db_admin -e "CREATE DATABASE IF NOT EXISTS TALVRDB CHARACTER SET utf8mb4 COLLATE utf8mb4_general_ci;
      CREATE DATABASE IF NOT EXISTS TALVR_AS_DB CHARACTER SET utf8mb4 COLLATE utf8mb4_general_ci;"; then
    tv_log "the account $TALVORIN_DB_USER cannot create the databases TALVRDB and TALVR_AS_DB on $TALVORIN_DB_HOST;"
    tv_log "an administrator grants what it needs with:"
    tv_log "  GRANT ALL PRIVILEGES ON TALVRDB.* TO '$TALVORIN_DB_USER'@'<desk host>'; GRANT ALL PRIVILEGES ON TALVR_AS_DB.* TO '$TALVORIN_DB_USER'@'<desk host>';"
    return 1
  fi
}

tv_db_stop() {
  if [ -n "$TV_DB_EXTERNAL" ]; then return; fi
  if tv_pid_alive "$TV_DB_PID"; then
    tv_log "stopping the private database"
    kill "$(cat "$TV_DB_PID")" 2>/dev/null || true
    local i; for i in $(seq 1 60); do tv_pid_alive "$TV_DB_PID" || break; sleep 0.5; done
  fi
}

# Applies the numbered scripts of db/migrations that the database has not
# recorded yet, in order; a second run applies nothing.
tv_db_migrate() {
  tv_db_admin TALVRDB -e "CREATE TABLE IF NOT EXISTS SCHEMA_MIGRATIONS (
      VERSION VARCHAR(200) NOT NULL PRIMARY KEY,
      APPLIED CHAR(14) NOT NULL DEFAULT '') ENGINE=InnoDB DEFAULT CHARSET=utf8mb4"
  local f name
  for f in $(ls "$TV_ROOT"/db/migrations/*.sql 2>/dev/null | sort); do
    name="$(basename "$f")"
    if [ -n "$(tv_db_admin -N TALVRDB -e "SELECT 1 FROM SCHEMA_MIGRATIONS WHERE VERSION='$name'")" ]; then
      continue
    fi
    tv_log "applying $name"
    # Checked by hand: errexit does not hold inside a function called from a list.
    if ! tv_db_admin TALVRDB < "$f"; then
      tv_log "migration $name failed; nothing recorded for it"
      return 1
    fi
    tv_db_admin TALVRDB -e "INSERT INTO SCHEMA_MIGRATIONS VALUES ('$name', DATE_FORMAT(NOW(),'%Y%m%d%H%i%s'))"
  done
  # New tables need their grants.
  tv_db_grants
}

# --- the middleware's two database accounts --------------------------------
# TV_DB_DESK runs the desk programs' statements: rights on the business tables
# only (no password hash, no hand-off token, no session key, no update list).
# TV_DB_AUTH runs the middleware's own operations (sign-in, passwords,
# hand-off, update list) and alone reaches the credentials. Their passwords
# are generated once into the secrets file. scripts/db-grants.sh applies the
# same to an external database server.
TV_DB_DESK="${TALVORIN_DB_DESK_USER:-talvorin_desk}"
TV_DB_AUTH="${TALVORIN_DB_AUTH_USER:-talvorin_auth}"
# Tables the desk account may not touch at all, and columns it may not read
# (NEWPASS) or write (NEWPASS, PASERR: the server counts wrong passwords).
TV_CREDENTIAL_TABLES="HANDOFF SESSKEY S100"

# Adds NAME=<generated> to the secrets file unless it is there.
tv_secret_ensure() {
  local f; f="$(tv_secrets_file)"
  if ! grep -q "^$1=" "$f" 2>/dev/null; then
    ( umask 077; echo "$1=$(tv_secret)" >> "$f" )
  fi
  # shellcheck disable=SC1090
  . "$f"
}

tv_db_account_hosts() {
  if [ -n "$TV_DB_EXTERNAL" ]; then echo "${TALVORIN_DB_ACCOUNT_HOST:-%}"; else echo "localhost 127.0.0.1"; fi
}

# The grant statements of both accounts for the tables that exist now.
tv_db_grants_sql() {
  local hosts host desk auth t cols
  hosts="$(tv_db_account_hosts)"
  for host in $hosts; do
    desk="'$TV_DB_DESK'@'$host'"; auth="'$TV_DB_AUTH'@'$host'"
    cat <<SQL
CREATE USER IF NOT EXISTS $desk IDENTIFIED BY '$DB_DESK_PASSWORD';
ALTER USER $desk IDENTIFIED BY '$DB_DESK_PASSWORD';
CREATE USER IF NOT EXISTS $auth IDENTIFIED BY '$DB_AUTH_PASSWORD';
ALTER USER $auth IDENTIFIED BY '$DB_AUTH_PASSWORD';
REVOKE ALL PRIVILEGES, GRANT OPTION FROM $desk;
REVOKE ALL PRIVILEGES, GRANT OPTION FROM $auth;
GRANT SELECT, INSERT, UPDATE, DELETE ON TALVRDB.* TO $auth;
GRANT SELECT, INSERT, UPDATE, DELETE ON TALVR_AS_DB.* TO $auth;
GRANT SELECT, INSERT, UPDATE, DELETE, EXECUTE, CREATE TEMPORARY TABLES, LOCK TABLES ON TALVR_AS_DB.* TO $desk;
GRANT EXECUTE, CREATE TEMPORARY TABLES, LOCK TABLES ON TALVRDB.* TO $desk;
SQL
    for t in $(tv_db_admin -N -e "SELECT TABLE_NAME FROM information_schema.TABLES WHERE TABLE_SCHEMA = 'TALVRDB'"); do
      case " $TV_CREDENTIAL_TABLES " in *" $t "*) continue ;; esac
      if [ "$t" = "L001" ] || [ "$t" = "I101" ]; then
        cols="$(tv_db_admin -N -e "SELECT GROUP_CONCAT(COLUMN_NAME) FROM information_schema.COLUMNS
                 WHERE TABLE_SCHEMA = 'TALVRDB' AND TABLE_NAME = '$t' AND COLUMN_NAME NOT IN ('NEWPASS', 'PASERR')")"
        local readable; readable="$cols"
        if [ "$t" = "L001" ]; then readable="$cols,PASERR"; fi
        echo "GRANT SELECT ($readable), INSERT ($cols), UPDATE ($cols), DELETE ON TALVRDB.\`$t\` TO $desk;"
      else
        echo "GRANT SELECT, INSERT, UPDATE, DELETE ON TALVRDB.\`$t\` TO $desk;"
      fi
    done
  done
}

# Test runs only: the scratch tables, procedures and triggers that tests
# create and drop through the middleware (the desk account may create no
# table, procedure or trigger of its own otherwise).
TV_TEST_SCRATCH_TABLES="NETTEST_ROWS NETTEST_MANY NETTEST_RECON TXTEST_PAIR CLUSTEST_COUNTER TQG_MST TQG_DET TQG_CODE TQG_DCK"
tv_db_test_grants() {
  local host t
  for host in $(tv_db_account_hosts); do
    for t in $TV_TEST_SCRATCH_TABLES; do
      echo "GRANT ALL PRIVILEGES ON TALVRDB.\`$t\` TO '$TV_DB_DESK'@'$host';"
    done
    echo "GRANT CREATE ROUTINE, ALTER ROUTINE, TRIGGER ON TALVRDB.* TO '$TV_DB_DESK'@'$host';"
    # (a trigger runs with its creator's rights: one of the desk account
    # still reaches no credential)
    echo "GRANT TRIGGER ON TALVR_AS_DB.* TO '$TV_DB_DESK'@'$host';"
  done | tv_db_admin
}

# The desk account's rights on a benchmark's own tables, which it makes,
# fills and drops through the middleware (or reads after the benchmark made
# them directly).
tv_db_scratch_grants() {
  local host t
  for host in $(tv_db_account_hosts); do
    for t in "$@"; do
      echo "GRANT ALL PRIVILEGES ON TALVRDB.\`$t\` TO '$TV_DB_DESK'@'$host';"
    done
  done | tv_db_admin
}

# Creates or updates both accounts and their grants (needs an administrator
# of the database: the private instance's owner, or TALVORIN_DB_USER).
# On an external server an account without those rights stops here, unless an
# administrator has applied them already (scripts/db-grants.sh --print).
tv_db_grants() {
  tv_load_secrets
  tv_secret_ensure DB_DESK_PASSWORD
  tv_secret_ensure DB_AUTH_PASSWORD
  local err="$TV_STATE/db-grants.err"
  if tv_db_grants_sql | tv_db_admin 2>"$err"; then rm -f "$err"; return 0; fi
  if [ -n "$TV_DB_EXTERNAL" ] && tv_db_account_works "$TV_DB_DESK" "$DB_DESK_PASSWORD" \
      && tv_db_account_works "$TV_DB_AUTH" "$DB_AUTH_PASSWORD"; then
    tv_log "the account $TALVORIN_DB_USER may not grant; the middleware's accounts are there already"
    tv_log "(after a new migration an administrator applies: bash scripts/db-grants.sh --print)"
    return 0
  fi
  cat "$err" >&2
  tv_log "the middleware's database accounts cannot be made with the account ${TALVORIN_DB_USER:-of this instance};"
  tv_log "an administrator runs the statements of  bash scripts/db-grants.sh --print  on that server,"
  tv_log "or gives that account CREATE USER and the two databases WITH GRANT OPTION"
  return 1
}

# Whether the account signs in to the external server.
tv_db_account_works() {
  mariadb --no-defaults -h "$TALVORIN_DB_HOST" -P "$TV_DB_PORT" -u "$1" -p"$2" -N -e "SELECT 1" >/dev/null 2>&1
}

# Loads the demo data once (db/demo/load.sh decides what "once" means).
tv_db_demo() {
  if [ -x "$TV_ROOT/db/demo/load.sh" ]; then
    TV_STATE="$TV_STATE" "$TV_ROOT/db/demo/load.sh"
  fi
}

# --- middleware -----------------------------------------------------------

TV_NET_DIR="$TV_STATE/server"
TV_NET_PID="$TV_NET_DIR/server.pid"
TV_NET_CONF="$TV_NET_DIR/server.conf"
TV_CLIENT_CONF="$TV_STATE/client.conf"

# Whether the middleware's address is a loopback one (it then speaks plain).
tv_is_loopback() { case "$1" in 127.*|localhost) return 0 ;; *) return 1 ;; esac; }

tv_write_server_conf() {
  tv_load_secrets
  tv_secret_ensure DB_DESK_PASSWORD
  tv_secret_ensure DB_AUTH_PASSWORD
  mkdir -p "$TV_NET_DIR" "$TV_STATE/files"
  local dbhost="${TALVORIN_DB_HOST:-127.0.0.1}" dbsock=""
  [ -n "$TV_DB_EXTERNAL" ] || dbsock="$TV_DB_SOCK"
  # The home-shopping order push (a named operation of the middleware) gets
  # its web address and interface key from the environment of the set-up;
  # empty by default, so the push fails until an installation sets them.
  # Off loopback the middleware speaks TLS: a self-signed certificate made
  # once (or the files TALVORIN_TLS_CERT and TALVORIN_TLS_KEY name), pinned
  # by its SHA-256 fingerprint in client.conf.
  local tls="" fingerprint=""
  if ! tv_is_loopback "$TV_NET_HOST"; then
    local cert="${TALVORIN_TLS_CERT:-$TV_NET_DIR/server.crt}" key="${TALVORIN_TLS_KEY:-$TV_NET_DIR/server.key}"
    if [ -z "${TALVORIN_TLS_CERT:-}" ] && { [ ! -s "$cert" ] || [ ! -s "$key" ]; }; then
      tv_log "making the middleware's TLS certificate $cert"
      ( umask 077
        openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes -days 3650 \
          -subj "/CN=talvorin-server" -keyout "$key" -out "$cert" 2>/dev/null )
    fi
    fingerprint="$(openssl x509 -in "$cert" -noout -fingerprint -sha256 | sed 's/^.*=//')"
    tls="tls_cert=$cert
tls_key=$key"
  fi
  ( umask 077
    cat > "$TV_NET_CONF" <<CONF
listen_address=$TV_NET_HOST
listen_port=$TV_NET_PORT
connection_password=$NET_PASSWORD
db_host=$dbhost
db_port=$TV_DB_PORT
db_socket=$dbsock
db_user=$TV_DB_DESK
db_password=$DB_DESK_PASSWORD
auth_db_user=$TV_DB_AUTH
auth_db_password=$DB_AUTH_PASSWORD
files_root=$TV_STATE/files
log_file=$TV_NET_DIR/server.log
mall_push_address=${TALVORIN_MALL_PUSH_ADDRESS:-}
mall_push_key=${TALVORIN_MALL_PUSH_KEY:-}
mall_push_timeout=${TALVORIN_MALL_PUSH_TIMEOUT:-10}
$tls
CONF
    printf 'net_host=%s\nnet_port=%s\nnet_password=%s\n' "$TV_NET_HOST" "$TV_NET_PORT" "$NET_PASSWORD" > "$TV_CLIENT_CONF"
    if [ -n "$fingerprint" ]; then echo "net_fingerprint=$fingerprint" >> "$TV_CLIENT_CONF"; fi )
}

tv_server_start() {
  local bin="$TV_BUILD/bin/talvorin-server"
  if [ ! -x "$bin" ]; then tv_log "no middleware built yet ($bin)"; return 0; fi
  if tv_pid_alive "$TV_NET_PID"; then tv_log "middleware already running"; return; fi
  tv_write_server_conf
  tv_log "starting the middleware on $TV_NET_HOST:$TV_NET_PORT"
  # Its console output (start-up failures) is owner-only like its log.
  ( umask 077; : >>"$TV_NET_DIR/server.out" ); chmod 600 "$TV_NET_DIR/server.out"
  setsid "$bin" --config "$TV_NET_CONF" </dev/null >>"$TV_NET_DIR/server.out" 2>&1 &
  echo $! > "$TV_NET_PID"
  local i
  for i in $(seq 1 100); do
    if (exec 3<>"/dev/tcp/$TV_NET_HOST/$TV_NET_PORT") 2>/dev/null; then return 0; fi
    sleep 0.1
  done
  tv_log "middleware did not start; see $TV_NET_DIR/server.out"; return 1
}

tv_server_stop() {
  if tv_pid_alive "$TV_NET_PID"; then
    tv_log "stopping the middleware"
    kill "$(cat "$TV_NET_PID")" 2>/dev/null || true
    local i; for i in $(seq 1 50); do tv_pid_alive "$TV_NET_PID" || break; sleep 0.1; done
  fi
  rm -f "$TV_NET_PID"
}

# Environment that tests, benchmarks and the programs read.
tv_export_env() {
  tv_load_secrets
  export TALVORIN_STATE_DIR="$TV_STATE"
  export TALVORIN_NET_HOST="$TV_NET_HOST" TALVORIN_NET_PORT="$TV_NET_PORT" TALVORIN_NET_PASSWORD="$NET_PASSWORD"
  export TALVORIN_CLIENT_CONF="$TV_CLIENT_CONF"
  export TALVORIN_DB_PORT="$TV_DB_PORT" TALVORIN_DB_USER="${TALVORIN_DB_USER:-talvorin}"
  export TALVORIN_DB_PASSWORD="${TALVORIN_DB_PASSWORD:-$DB_APP_PASSWORD}"
  if [ -z "$TV_DB_EXTERNAL" ]; then export TALVORIN_DB_SOCKET="$TV_DB_SOCK"; fi
  export TALVORIN_FILES_ROOT="$TV_STATE/files"
  export TALVORIN_SETTINGS_DIR="${TALVORIN_SETTINGS_DIR:-$TV_STATE/settings}"
}

tv_free_port() { python3 -c 'import socket; s=socket.socket(); s.bind(("127.0.0.1",0)); print(s.getsockname()[1]); s.close()'; }

# For test and benchmark runs: stops leftovers of an interrupted run of this
# state folder, starts its private database on a free port (the middleware's
# port is chosen too, for tv_server_start) and stops both when the script exits.
# With "fresh" the private database starts empty (tests never see the data of
# an earlier run).
tv_start_isolated() {
  tv_server_stop
  tv_db_stop
  if [ "${1:-}" = "fresh" ] && [ -z "$TV_DB_EXTERNAL" ]; then
    rm -rf "$TV_DB_DIR" "$TV_STATE/demo-users.txt" "$TV_STATE/files"
  fi
  if [ -z "${TALVORIN_DB_HOST:-}" ]; then TV_DB_PORT="$(tv_free_port)"; fi
  TV_NET_PORT="$(tv_free_port)"
  trap 'tv_server_stop; tv_db_stop' EXIT
  TV_DB_FLUSH=2
  tv_db_start
}

# --- local Galera cluster (scripts/cluster.sh, scripts/test.sh --cluster) ----

TV_CLUSTER_DIR="${TALVORIN_CLUSTER_DIR:-$TV_STATE/cluster}"
# Three nodes unless told otherwise (the two-node tests need two); the count
# is kept with the ports, so stop and status see the nodes that were started.
TV_CLUSTER_NODES="${TALVORIN_CLUSTER_NODES:-3}"

tv_cluster_node_dir() { echo "$TV_CLUSTER_DIR/node$1"; }

# Ports (SQL, group communication, incremental and full state transfer) per
# node and the account password, chosen once and kept while the folder exists.
tv_cluster_settings() {
  mkdir -p "$TV_CLUSTER_DIR"
  local f="$TV_CLUSTER_DIR/ports.env" n
  if [ ! -f "$f" ]; then
    case "$TV_CLUSTER_NODES" in
      2|3|4|5) ;;
      *) tv_log "TALVORIN_CLUSTER_NODES must be 2 to 5, not $TV_CLUSTER_NODES"; return 1 ;;
    esac
    ( umask 077
      { echo "NODES=$TV_CLUSTER_NODES"
        for n in $(seq 1 "$TV_CLUSTER_NODES"); do
          echo "SQL$n=$(tv_free_port) GCOMM$n=$(tv_free_port) IST$n=$(tv_free_port) SST$n=$(tv_free_port)"
        done; } > "$f"
      echo "CLUSTER_APP_PASSWORD=$(tv_secret)" > "$TV_CLUSTER_DIR/secrets.env" )
  fi
  # shellcheck disable=SC1090
  . "$f"; . "$TV_CLUSTER_DIR/secrets.env"
  TV_CLUSTER_NODES="${NODES:-$TV_CLUSTER_NODES}"
}

tv_cluster_admin() {
  mariadb --no-defaults --default-character-set=utf8mb4 --socket="$(tv_cluster_node_dir "$1")/mysqld.sock" \
    -u "$(id -un)" "${@:2}"
}

tv_cluster_node_state() {
  tv_cluster_admin "$1" -N -e "SHOW GLOBAL STATUS LIKE 'wsrep_local_state_comment'" 2>/dev/null | cut -f2
}

# The state transfer runs an rsync daemon, which drops to "nobody" when
# started by root and then cannot write root's data folders. Started by root,
# the nodes therefore transfer through a wrapper of the rsync method whose
# daemon stays root (mariadbd puts its own bin folder first on the path, so
# the wrapper sets the path again). Anyone else uses the rsync method as it is.
tv_cluster_sst_method() {
  if [ "$(id -u)" -ne 0 ]; then echo rsync; return; fi
  local bin="$TV_CLUSTER_DIR/bin" real sst
  real="$(command -v rsync)" || { tv_log "rsync not found (package rsync)"; return 1; }
  sst="$(PATH="$PATH:/usr/bin" command -v wsrep_sst_rsync)" || { tv_log "wsrep_sst_rsync not found"; return 1; }
  mkdir -p "$bin"
  cat > "$bin/rsync" <<SH
#!/bin/sh
case " \$* " in *" --daemon "*) exec "$real" --dparam=uid=0 --dparam=gid=0 "\$@" ;; esac
exec "$real" "\$@"
SH
  printf '#!/bin/sh\nPATH="%s:$PATH" exec "%s" "$@"\n' "$bin" "$sst" > "$bin/wsrep_sst_tvrsync"
  chmod 755 "$bin/rsync" "$bin/wsrep_sst_tvrsync"
  echo tvrsync
}

# Starts one node; with "new" it founds the cluster (node 1 only).
tv_cluster_node_start() {
  local n="$1" how="${2:-}" dir; dir="$(tv_cluster_node_dir "$n")"
  local user; user="$(id -un)"
  if tv_pid_alive "$dir/mysqld.pid"; then tv_log "cluster node $n already running"; return; fi
  mkdir -p "$dir/data"
  local sql gcomm ist sst peers="" i
  eval "sql=\$SQL$n gcomm=\$GCOMM$n ist=\$IST$n sst=\$SST$n"
  for i in $(seq 1 "$TV_CLUSTER_NODES"); do eval "peers=\$peers\${peers:+,}127.0.0.1:\$GCOMM$i"; done
  local extra=()
  if [ "$how" = new ]; then
    extra+=(--wsrep-new-cluster)
    # The founding node was the last one stopped; after a crash it is told so.
    [ -f "$dir/data/grastate.dat" ] && sed -i 's/^safe_to_bootstrap: 0/safe_to_bootstrap: 1/' "$dir/data/grastate.dat"
  fi
  local mariadbd; mariadbd="$(PATH="$PATH:/usr/sbin:/sbin" command -v mariadbd)" \
    || { tv_log "mariadbd not found (package mariadb-server)"; return 1; }
  [ -f /usr/lib/galera/libgalera_smm.so ] || { tv_log "Galera provider not found (package galera-4)"; return 1; }
  tv_log "starting cluster node $n on 127.0.0.1:$sql"
  local sst_method; sst_method="$(tv_cluster_sst_method)" || return 1
  PATH="$TV_CLUSTER_DIR/bin:$PATH:/usr/bin:/usr/sbin" setsid "$mariadbd" --no-defaults --datadir="$dir/data" \
    --socket="$dir/mysqld.sock" --port="$sql" --bind-address=127.0.0.1 --pid-file="$dir/mysqld.pid" \
    --log-error="$dir/error.log" --user="$user" \
    --character-set-server=utf8mb4 --collation-server=utf8mb4_general_ci \
    --sql-mode=STRICT_TRANS_TABLES,ERROR_FOR_DIVISION_BY_ZERO,NO_ENGINE_SUBSTITUTION \
    --max-connections=1000 --innodb-buffer-pool-size=256M --innodb-flush-log-at-trx-commit=2 \
    --skip-name-resolve --log-bin-trust-function-creators=1 \
    --binlog-format=ROW --default-storage-engine=InnoDB --innodb-autoinc-lock-mode=2 \
    --wsrep-on=ON --wsrep-provider=/usr/lib/galera/libgalera_smm.so \
    --wsrep-cluster-name=talvorin-local --wsrep-node-name="node$n" \
    --wsrep-cluster-address="gcomm://$peers" --wsrep-node-address="127.0.0.1:$gcomm" \
    --wsrep-provider-options="gmcast.listen_addr=tcp://127.0.0.1:$gcomm;ist.recv_addr=127.0.0.1:$ist;gcache.size=128M" \
    --wsrep-sst-method="$sst_method" --wsrep-sst-receive-address="127.0.0.1:$sst" \
    --wsrep-mode=STRICT_REPLICATION --wsrep-slave-threads=4 \
    "${extra[@]}" </dev/null >"$dir/mariadbd.out" 2>&1 &
  local pid=$!
  for i in $(seq 1 240); do
    [ "$(tv_cluster_node_state "$n")" = Synced ] && return 0
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.5
  done
  tv_log "cluster node $n did not reach Synced; see $dir/error.log"; return 1
}

tv_cluster_start() {
  tv_cluster_settings || return 1
  local d1; d1="$(tv_cluster_node_dir 1)"
  local fresh=""
  if [ ! -d "$d1/data/mysql" ]; then
    fresh=1
    mkdir -p "$d1"
    tv_log "initialising cluster node 1 in $d1/data"
    mariadb-install-db --no-defaults --datadir="$d1/data" --user="$(id -un)" \
      --auth-root-authentication-method=socket --skip-test-db >"$d1/install.log" 2>&1
  fi
  local n
  if tv_pid_alive "$d1/mysqld.pid"; then tv_log "cluster node 1 already running"
  else tv_cluster_node_start 1 new || return 1; fi
  if [ -n "$fresh" ]; then
    # Replicated to every node (accounts are written by statements, not rows).
    tv_cluster_admin 1 <<SQL || return 1
CREATE USER IF NOT EXISTS 'talvorin'@'127.0.0.1' IDENTIFIED BY '$CLUSTER_APP_PASSWORD';
CREATE USER IF NOT EXISTS 'talvorin'@'localhost' IDENTIFIED BY '$CLUSTER_APP_PASSWORD';
GRANT ALL PRIVILEGES ON TALVRDB.* TO 'talvorin'@'127.0.0.1', 'talvorin'@'localhost' WITH GRANT OPTION;
GRANT ALL PRIVILEGES ON TALVR_AS_DB.* TO 'talvorin'@'127.0.0.1', 'talvorin'@'localhost' WITH GRANT OPTION;
-- it creates the middleware's two accounts and their grants (tv_db_grants)
GRANT CREATE USER ON *.* TO 'talvorin'@'127.0.0.1', 'talvorin'@'localhost';
SQL
  fi
  for n in $(seq 2 "$TV_CLUSTER_NODES"); do tv_cluster_node_start "$n" || return 1; done
  ( umask 077
    printf 'export TALVORIN_DB_HOST=127.0.0.1 TALVORIN_DB_PORT=%s TALVORIN_DB_USER=talvorin TALVORIN_DB_PASSWORD=%s\n' \
      "$SQL1" "$CLUSTER_APP_PASSWORD" > "$TV_CLUSTER_DIR/node1.env" )
  local ports=""
  for n in $(seq 1 "$TV_CLUSTER_NODES"); do eval "ports=\"\$ports \$SQL$n\""; done
  tv_log "cluster of $TV_CLUSTER_NODES nodes synced: SQL ports$ports"
  tv_log "node 1's settings for run.sh and test.sh: . $TV_CLUSTER_DIR/node1.env"
}

tv_cluster_stop() {
  [ -f "$TV_CLUSTER_DIR/ports.env" ] || return 0
  tv_cluster_settings
  local n dir i
  # Node 1 stops last, so it is the one that may found the cluster again.
  for n in $(seq "$TV_CLUSTER_NODES" -1 1); do
    dir="$(tv_cluster_node_dir "$n")"
    if tv_pid_alive "$dir/mysqld.pid"; then
      tv_log "stopping cluster node $n"
      kill "$(cat "$dir/mysqld.pid")" 2>/dev/null || true
      for i in $(seq 1 120); do tv_pid_alive "$dir/mysqld.pid" || break; sleep 0.5; done
    fi
  done
}

# Points this script at node 1 of the local cluster as an external server.
tv_cluster_use_node1() {
  # shellcheck disable=SC1090
  . "$TV_CLUSTER_DIR/node1.env"
  TV_DB_EXTERNAL=1
  TV_DB_PORT="$TALVORIN_DB_PORT"
  export TALVORIN_CLUSTER_NODE2_PORT="$SQL2"
}

tv_cluster_status() {
  tv_cluster_settings || return 1
  local n
  for n in $(seq 1 "$TV_CLUSTER_NODES"); do
    eval "echo \"node $n 127.0.0.1:\$SQL$n \$(tv_cluster_node_state $n || true)\""
  done
}
