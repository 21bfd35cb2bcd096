#!/usr/bin/env bash
# A real-name scenario: the game, headless, against the verification stand-in over TLS.
#   run_realname_scenario.sh WORK_DIR SCRIPT [option...]
# Options:
#   --service "ARGS"   start tools/verify-service with these arguments ("" for none)
#   --trust ca|none    trust the test authority (--ca-file) or only the system's (default ca)
#   --prefs JSON       the preferences file the run starts with
#   --service-says T   the service's output must hold this text (repeatable)
#   --service-silent   the service must have answered no request
#   --secret TEXT      must appear in none of the run's files and output (repeatable)
#   -- ARGS...         further arguments of the game (--now, --lang, --size, ...)
# Needs WATERSORT, VERIFY_SERVICE, RECORD_TOOL and CERTS in the environment.
set -euo pipefail
work=$1
script=$2
shift 2
service_args=""
run_service=0
trust=ca
prefs=""
says=()
silent=0
secrets=()
while [ $# -gt 0 ]; do
  case $1 in
    --service) run_service=1; service_args=$2; shift 2 ;;
    --trust) trust=$2; shift 2 ;;
    --prefs) prefs=$2; shift 2 ;;
    --service-says) says+=("$2"); shift 2 ;;
    --service-silent) silent=1; shift ;;
    --secret) secrets+=("$2"); shift 2 ;;
    --) shift; break ;;
    *) echo "unknown option $1" >&2; exit 2 ;;
  esac
done

fail() { echo "FAIL: $*" >&2; exit 1; }

"$(dirname "$0")/../../../support/make_test_certs.sh" "$CERTS"
rm -rf "$work"
mkdir -p "$work/data" "$work/pictures"
if [ -n "$prefs" ]; then
  printf '%s' "$prefs" > "$work/data/Preferences.json"
fi

port=9  # nothing listens there: a run without the service fails to connect
service_pid=""
stop_service() {
  if [ -n "$service_pid" ]; then
    kill "$service_pid" 2>/dev/null || true
    wait "$service_pid" 2>/dev/null || true
    service_pid=""
  fi
}
trap stop_service EXIT
if [ $run_service -eq 1 ]; then
  # shellcheck disable=SC2086
  "$VERIFY_SERVICE" --cert "$CERTS/server.pem" --key "$CERTS/server.key" --port-file "$work/port" \
    $service_args > "$work/service.log" 2>&1 &
  service_pid=$!
  for _ in $(seq 100); do
    [ -s "$work/port" ] && break
    sleep 0.1
  done
  [ -s "$work/port" ] || fail "the verification service did not start: $(cat "$work/service.log")"
  port=$(cat "$work/port")
fi

game_args=(--headless --data-dir "$work/data" --screenshot-dir "$work/pictures" --script "$script"
           --web-server "https://127.0.0.1:$port" --remote real_name_certification_switch=true)
if [ "$trust" = ca ]; then
  game_args+=(--ca-file "$CERTS/ca.pem")
fi
status=0
"$WATERSORT" "${game_args[@]}" "$@" > "$work/game.out" 2>&1 || status=$?
stop_service
cat "$work/game.out"
[ $status -eq 0 ] || fail "the game ended with status $status"
grep -q "script finished" "$work/game.out" || fail "the script did not run to its end"

if [ $run_service -eq 1 ]; then
  cat "$work/service.log"
  for text in "${says[@]}"; do
    grep -qF -- "$text" "$work/service.log" || fail "the service did not say '$text'"
  done
  if [ $silent -eq 1 ] && grep -q "request" "$work/service.log"; then
    fail "the service answered a request"
  fi
fi

# The run's files: what the player's device keeps and what a tester gets.
"$WATERSORT" --headless --data-dir "$work/data" --script "$(dirname "$0")/final_dump.txt" \
  > "$work/final.out" 2>&1 || fail "the final dump run failed: $(cat "$work/final.out")"
if [ -f "$work/data/Save/SaveData.sav" ]; then
  "$RECORD_TOOL" check "$work/data/Save/SaveData.sav" "$work/data/final.json" > /dev/null ||
    fail "the save is not the record of the dump"
fi
for secret in "${secrets[@]}"; do
  for file in "$work/data/Preferences.json" "$work/data/watersort.log" "$work/game.out" "$work/final.out" \
              "$work"/data/*.json; do
    if [ -f "$file" ] && grep -qF -- "$secret" "$file"; then
      fail "$(basename "$file") holds personal data"
    fi
  done
done
echo "scenario passed"
