#!/usr/bin/env bash
# A local three-node MariaDB Galera cluster for trying and testing the system
# on a cluster: bash scripts/cluster.sh start|stop|status.
# Nodes live in <state>/cluster/node1..3 on free ports chosen at the first
# start (kept in <state>/cluster/ports.env), state transfer by rsync, and
# wsrep_mode=STRICT_REPLICATION so that a table that is not InnoDB, or a
# transaction over two engines, fails loudly. "start" prints the
# TALVORIN_DB_* settings of node 1 (also in <state>/cluster/node1.env).
. "$(dirname "$0")/lib.sh"

case "${1:-}" in
  start) tv_cluster_start ;;
  stop) tv_cluster_stop ;;
  status) tv_cluster_status ;;
  *) echo "usage: bash scripts/cluster.sh start|stop|status" >&2; exit 2 ;;
esac
