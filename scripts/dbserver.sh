# Starts and stops a private MariaDB server in a folder of our own, on a free
# loopback port. Sourced by scripts/test and scripts/demo.
#
#   db_start DIR    -> sets DB_PORT; initialises DIR/data on first use
#   db_stop DIR     -> stops the server whose pid file is in DIR

db_freier_port() {
  local p
  for p in $(seq "${1:-34100}" 34999); do
    if ! (exec 3<>"/dev/tcp/127.0.0.1/$p") 2>/dev/null; then
      echo "$p"
      return 0
    fi
  done
  return 1
}

db_start() {
  local dir="$1"
  mkdir -p "$dir"
  dir="$(cd "$dir" && pwd)"
  if [ ! -d "$dir/data/mysql" ]; then
    mariadb-install-db --no-defaults --user=root --datadir="$dir/data" \
      --auth-root-authentication-method=normal >"$dir/install.log" 2>&1 \
      || { cat "$dir/install.log" >&2; return 1; }
  fi
  DB_PORT="$(db_freier_port "${DB_PORT_START:-$((34100 + RANDOM % 800))}")"
  rm -f "$dir/mariadb.pid" "$dir/mariadb.sock"
  mariadbd --no-defaults --user=root --datadir="$dir/data" \
    --socket="$dir/mariadb.sock" --pid-file="$dir/mariadb.pid" \
    --port="$DB_PORT" --bind-address=127.0.0.1 --skip-name-resolve \
    --character-set-server=utf8mb4 --collation-server=utf8mb4_unicode_ci \
    --tmpdir="$dir" --innodb-buffer-pool-size=256M --innodb-flush-log-at-trx-commit=2 \
    --max-connections=300 --log-error="$dir/mariadb.err" &
  local i
  for i in $(seq 1 300); do
    if mariadb-admin --no-defaults -h127.0.0.1 -P"$DB_PORT" -uroot ping >/dev/null 2>&1; then
      export DB_PORT
      return 0
    fi
    sleep 0.1
  done
  echo "MariaDB startet nicht:" >&2
  tail -n 30 "$dir/mariadb.err" >&2 || true
  return 1
}

db_stop() {
  local dir="$1" pid
  [ -f "$dir/mariadb.pid" ] || return 0
  pid="$(cat "$dir/mariadb.pid" 2>/dev/null || true)"
  [ -n "$pid" ] || return 0
  kill "$pid" 2>/dev/null || true
  local i
  for i in $(seq 1 300); do
    kill -0 "$pid" 2>/dev/null || return 0
    sleep 0.1
  done
  kill -9 "$pid" 2>/dev/null || true
}

db_sql() { mariadb --no-defaults --default-character-set=utf8mb4 -h127.0.0.1 -P"$DB_PORT" -uroot "$@"; }
