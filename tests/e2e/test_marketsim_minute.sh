#!/usr/bin/env bash
# The market simulator's minute line: a whole day up to the set minute, ending at the quote's price
# and volume; the unknown-code answer; a fault only the minute line takes.
# Arguments (from ctest): the tickora binary (unused here), the build folder.
set -euo pipefail
BUILD="$2"
ROOT="$(cd "$(dirname "$0")/../.." && pwd)"
source "$ROOT/scripts/demo_env.sh"

WORK=$(mktemp -d)
cleanup() {
    if [ -n "${MARKETSIM_PID:-}" ]; then kill "$MARKETSIM_PID" 2>/dev/null || true; fi
    rm -rf "$WORK"
}
trap cleanup EXIT
fail() {
    echo "FAIL: $*" >&2
    exit 1
}

start_marketsim "$BUILD" "$WORK/requests.log" --seed 11
BASE="http://$TICKORA_MINUTE_HOST"
get() { curl -s -A HTTPGET --max-time 10 "$BASE$1"; }
# The rows of a minute answer, one a line.
rows() { sed -n 's/.*"data":\["\(.*\)"\],"date".*/\1/p' | sed 's/","/\n/g'; }
control() { [ "$(get "/_control/$1?${2}")" != "" ] || fail "control $1 $2"; }

# --- A whole day: 241 rows from 09:30 to 15:00, the lunch break left out ---
control minutetime value=1500
day=$(get "/appstock/app/minute/query?code=sh600000")
[[ $day == '{"code":0,"data":{"sh600000":{"data":{"data":["0930 '* ]] || fail "answer: ${day:0:120}"
[[ $day =~ \"date\":\"[0-9]{8}\" ]] || fail "no date: ${day: -60}"
[ "$(rows <<<"$day" | wc -l)" = 241 ] || fail "rows of a whole day: $(rows <<<"$day" | wc -l)"
[ "$(rows <<<"$day" | sed -n '121p' | cut -d' ' -f1)" = 1130 ] || fail "morning's last row"
[ "$(rows <<<"$day" | sed -n '122p' | cut -d' ' -f1)" = 1301 ] || fail "afternoon's first row"
[ "$(rows <<<"$day" | tail -n1 | cut -d' ' -f1)" = 1500 ] || fail "last row"
# Volumes and amounts are running sums: they never go back.
rows <<<"$day" | awk '{ if ($3 < v || $4 < a) bad = 1; v = $3; a = $4 } END { exit bad }' ||
    fail "sums go back"

# --- It ends at the quote: the Tencent quote's price and volume (lots) a moment later ---
quote=$(get "/q=sh600000" | iconv -f GBK -t UTF-8)
day=$(get "/appstock/app/minute/query?code=sh600000")
IFS='~' read -ra f <<<"${quote#*\"}"
last=$(rows <<<"$day" | tail -n1)
[ "$(cut -d' ' -f2 <<<"$last")" = "${f[3]}" ] || fail "last price $last, quote ${f[3]}"
[ "$(cut -d' ' -f3 <<<"$last")" = "${f[6]}" ] || fail "last volume $last, quote ${f[6]}"

# --- A morning only ---
control minutetime value=1045
morning=$(get "/appstock/app/minute/query?code=sh600000")
[ "$(rows <<<"$morning" | wc -l)" = 76 ] || fail "rows up to 10:45: $(rows <<<"$morning" | wc -l)"
[ "$(rows <<<"$morning" | tail -n1 | cut -d' ' -f1)" = 1045 ] || fail "morning's last row"
control minutetime value=0915
[[ $(get "/appstock/app/minute/query?code=sh600000") == *'"data":[],"date":"'* ]] || fail "before the open"

# --- An unknown code: the service's empty answer ---
[ "$(get "/appstock/app/minute/query?code=sh999999")" = '{"code":0,"data":{"sh999999":{"data":{"data":["  0"],"date":""}}}}' ] ||
    fail "unknown code"

# --- Faults: only one set for the minute line reaches it ---
control minutetime value=1500
[ "$(get "/_control/fault?mode=404")" = "fault=404" ] || fail "set 404"
[ "$(curl -s -o /dev/null -w '%{http_code}' "$BASE/appstock/app/minute/query?code=sh600000")" = 200 ] ||
    fail "a quote fault reached the minute line"
[ "$(get "/_control/fault?mode=minute:404")" = "fault=minute:404" ] || fail "set minute:404"
[ "$(curl -s -o /dev/null -w '%{http_code}' "$BASE/appstock/app/minute/query?code=sh600000")" = 404 ] ||
    fail "minute:404 fault"
[ "$(get "/_control/fault?mode=none")" = "fault=none" ] || fail "clear"
echo "PASS"
