#!/usr/bin/env bash
# Installs what is missing (scripts/setup), builds the client against loopback, starts the stand-in with its
# demo data, registers this machine with it, and starts the client. The stand-in stops when the client ends.
#
#   scripts/demo.sh            # build dir build-demo, order server 9090, web and download host 8080
#   DEMO_PORT=9190 DEMO_HTTP_PORT=8180 scripts/demo.sh
#   DEMO_JOBS=2 scripts/demo.sh  # build jobs (default: all cores)
#
# Log in as BAYI / 1234 (dealer). With DEMO_USER=TEMSILCI (sales rep) or YONETICI (manager) this machine
# is registered for that user instead, and the customer selection follows the login.
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${DEMO_BUILD_DIR:-$root/build-demo}"
port="${DEMO_PORT:-9090}"
http_port="${DEMO_HTTP_PORT:-8080}"
user="${DEMO_USER:-BAYI}"
jobs="${DEMO_JOBS:-$(nproc)}"

# A fresh machine has nothing yet: the demo command alone must be enough.
"$root/scripts/setup"

cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZI_BENCH=OFF \
  -DZI_SELLER_HOST=127.0.0.1 -DZI_SELLER_PORT="$port" -DZI_WEB_PORT="$http_port" \
  -DZI_DOWNLOAD_HOST=127.0.0.1 -DZI_DOWNLOAD_PORT="$http_port" -DZI_PARTNER_HOST=127.0.0.1 >/dev/null
cmake --build "$build" --target ziruririzo b2b-standin ziruririzo-kimlik -j"$jobs"

machine="$("$build/app/kimlik/ziruririzo-kimlik")"
echo "demo.sh: this machine's id is $machine; registered for $user (password 1234)"

"$build/standin/app/b2b-standin" --port "$port" --http-port "$http_port" --db :memory: --demo \
  --machine "$machine=$user" &
standin=$!
cleanup() {
  kill "$standin" 2>/dev/null || true
  wait "$standin" 2>/dev/null || true
}
trap cleanup EXIT INT TERM

# Wait until the order server accepts connections (at most 30 s).
for _ in $(seq 1 300); do
  if (exec 3<>"/dev/tcp/127.0.0.1/$port") 2>/dev/null; then
    break
  fi
  if ! kill -0 "$standin" 2>/dev/null; then
    echo "demo.sh: the stand-in did not start (is port $port or $http_port in use?)" >&2
    exit 1
  fi
  sleep 0.1
done

set +e
"$build/app/ziruririzo/ziruririzo"
status=$?
set -e
echo "demo.sh: the client ended with exit code $status"
exit "$status"
