#!/usr/bin/env bash
# The market simulator: the four services in GBK, the fault switch, the request log, a clean stop.
# Arguments (from ctest): the tickora binary (unused here), the build folder.
set -euo pipefail
BUILD="$2"
ROOT="$(cd "$(dirname "$0")/../.." && pwd)"
source "$ROOT/scripts/demo_env.sh"

WORK=$(mktemp -d)
HANG_PID=""
cleanup() {
    if [ -n "$HANG_PID" ]; then kill "$HANG_PID" 2>/dev/null || true; fi
    if [ -n "$MARKETSIM_PID" ]; then kill "$MARKETSIM_PID" 2>/dev/null || true; fi
    rm -rf "$WORK"
}
trap cleanup EXIT
fail() {
    echo "FAIL: $*" >&2
    exit 1
}

LOG="$WORK/requests.log"
start_marketsim "$BUILD" "$LOG" --seed 11
BASE="http://$TICKORA_SINA_HOST"
SINA="/rn=1450062000000&list=sh000001,sz399001"
NETEASE="/?0600000;1399001&rn=1450062000000"
TENCENT="/q=sh600000,sz999999"
SUGGEST="/suggest/type=11,12,13,14,15,21,22,23,24,25&key=pfyh"

get() { curl -s -A HTTPGET --max-time 10 "$BASE$1"; }
get_utf8() { get "$1" | iconv -f GBK -t UTF-8; }
set_fault() { [ "$(get "/_control/fault?mode=$1")" = "fault=$1" ] || fail "cannot set fault $1"; }
# The codes of the statements of a Sina answer, in order, joined by spaces.
sina_codes() { sed -n 's/^var hq_str_\([a-z0-9]*\)=.*/\1/p' | paste -sd' '; }

# --- Sina: statements in the order asked, 33 fields, GBK names, the declared charset ---
[ "$(curl -s -o /dev/null -w '%{content_type}' "$BASE$SINA")" = "text/plain; charset=GBK" ] ||
    fail "content type"
sina=$(get_utf8 "$SINA") || fail "Sina answer is not GBK"
[ "$(sina_codes <<<"$sina")" = "sh000001 sz399001" ] || fail "Sina statements: $sina"
while IFS= read -r line; do
    fields=${line#*\"}
    fields=${fields%\"*}
    [ "$(awk -F, '{print NF}' <<<"$fields")" -ge 33 ] || fail "short statement: $line"
done <<<"$sina"
[[ $(head -n1 <<<"$sina") == 'var hq_str_sh000001="上证指数,'* ]] || fail "first name: $sina"
[[ $(tail -n1 <<<"$sina") == 'var hq_str_sz399001="深证成指,'* ]] || fail "second name: $sina"
[ "$(get "/rn=1&list=sh999999")" = 'var hq_str_sh999999="";' ] || fail "unknown code"

# --- NetEase: one line per code, market digit and code at the end of field 0 ---
netease=$(get_utf8 "$NETEASE") || fail "NetEase answer is not GBK"
[ "$(wc -l <<<"$netease")" = 2 ] || fail "NetEase lines: $netease"
IFS=';' read -ra f <<<"$(head -n1 <<<"$netease")"
[[ ${f[0]} == var*0600000 && ${f[1]} == 浦发银行 && ${#f[@]} -ge 32 ]] || fail "NetEase line: ${f[*]}"
IFS=';' read -ra f <<<"$(tail -n1 <<<"$netease")"
[[ ${f[0]} == var*1399001 && ${f[1]} == 深证成指 ]] || fail "NetEase line: ${f[*]}"

# --- Tencent: 88 "~"-separated fields; an unknown code gets the marker statement ---
tencent=$(get_utf8 "$TENCENT") || fail "Tencent answer is not GBK"
[[ $(head -n1 <<<"$tencent") == 'v_sh600000="1~浦发银行~600000~'* ]] || fail "Tencent statement: $tencent"
fields=$(head -n1 <<<"$tencent")
fields=${fields#*\"}
fields=${fields%\"*}
[ "$(awk -F'~' '{print NF}' <<<"$fields")" = 88 ] || fail "Tencent field count: $fields"
[ "$(tail -n1 <<<"$tencent")" = 'v_pv_none_match="1";' ] || fail "Tencent unknown code: $tencent"

# --- suggestion and version ---
[[ $(get_utf8 "$SUGGEST") == 'var suggestvalue="'*',sh600000,浦发银行,'* ]] || fail "suggestion for pfyh"
[ "$(get "/other/service.aspx?type=version")" = "1.0.1.4;1.0.1.4" ] || fail "default version answer"
get "/_control/version?text=1.0.1.5%3B1.0.1.5" >/dev/null
[ "$(get "/other/service.aspx?type=version")" = "1.0.1.5;1.0.1.5" ] || fail "version answer not switched"

# --- faults, switched at run time; they hit the quote services only ---
set_fault html
[[ $(get "$SINA" | tr 'A-Z' 'a-z') == *"<html>"* ]] || fail "html fault"
[[ $(get_utf8 "$SUGGEST") == *',sh600000,浦发银行,'* ]] || fail "suggestion hit by a quote fault"
set_fault 404
body=$(curl -s -w ' %{http_code}' "$BASE$SINA")
[[ $body == *" 404" && $body != *"<"* ]] || fail "404 fault: $body"
set_fault cut
body=$(get_utf8 "$SINA")
[[ $body == 'var hq_str_sh000001="'*'";'*'var hq_str_sz399001="'* && $body != *'";' ]] ||
    fail "cut fault: $body"
set_fault omit
[ "$(get_utf8 "$SINA" | sina_codes)" = "sh000001" ] || fail "omit fault"
set_fault reorder
[ "$(get_utf8 "$SINA" | sina_codes)" = "sz399001 sh000001" ] || fail "reorder fault"
set_fault reset
rc=0
get "$SINA" >/dev/null || rc=$?
[[ $rc == 52 || $rc == 56 ]] || fail "reset fault: curl exit $rc"
set_fault none
[ "$(get_utf8 "$SINA" | sina_codes)" = "sh000001 sz399001" ] || fail "fault not cleared"

# --- a fault for one quote service only ---
set_fault sina:html
[[ $(get "$SINA" | tr 'A-Z' 'a-z') == *"<html>"* ]] || fail "sina:html fault"
[[ $(get_utf8 "$TENCENT") == 'v_sh600000="1~'* ]] || fail "a Sina fault hit Tencent"
set_fault tencent:404
[ "$(curl -s -o /dev/null -w '%{http_code}' "$BASE$TENCENT")" = 404 ] || fail "tencent:404 fault"
[[ $(get "$SINA" | tr 'A-Z' 'a-z') == *"<html>"* ]] || fail "the Sina fault did not stay"
[ "$(get_utf8 "$NETEASE" | wc -l)" = 2 ] || fail "a Tencent fault hit NetEase"
set_fault none
[[ $(get_utf8 "$TENCENT") == 'v_sh600000="1~'* ]] || fail "per-service faults not cleared"

# --- a held answer goes when the mode is switched, as the new mode answers it ---
set_fault sina:hold
HELD="$WORK/held"
asked=$(grep -cxF "GET $SINA HTTP/1.1" "$LOG" || true)
get_utf8 "$SINA" >"$HELD" &
HELD_PID=$!
for _ in $(seq 1 50); do
    [ "$(grep -cxF "GET $SINA HTTP/1.1" "$LOG" || true)" -gt "$asked" ] && break
    sleep 0.1
done
# It has arrived; it must still be waiting a moment later.
sleep 0.5
kill -0 "$HELD_PID" 2>/dev/null || fail "a held answer came without a switch: $(cat "$HELD")"
[[ $(get_utf8 "$TENCENT") == 'v_sh600000="1~'* ]] || fail "a Sina hold held Tencent"
set_fault sina:reorder
wait "$HELD_PID" || fail "the held request failed"
[ "$(sina_codes <"$HELD")" = "sz399001 sh000001" ] || fail "held answer after the switch: $(cat "$HELD")"
set_fault none

# --- a hanging answer holds neither other clients nor the stop ---
set_fault hang
curl -s --max-time 60 "$BASE$SINA" >/dev/null 2>&1 &
HANG_PID=$!
sleep 0.5
[[ $(get_utf8 "$SUGGEST") == *',sh600000,'* ]] || fail "a hanging answer blocks other clients"

# --- the request log: request lines with their headers ---
grep -qxF "GET $SINA HTTP/1.1" "$LOG" || fail "request line not logged"
grep -qxF "User-Agent: HTTPGET" "$LOG" || fail "User-Agent not logged"
grep -qxF "GET /_control/fault?mode=reorder HTTP/1.1" "$LOG" || fail "control request not logged"

# --- SIGTERM stops it, cleanly, with the hanging connection still open ---
kill -TERM "$MARKETSIM_PID"
for _ in $(seq 1 100); do
    kill -0 "$MARKETSIM_PID" 2>/dev/null || break
    sleep 0.1
done
kill -0 "$MARKETSIM_PID" 2>/dev/null && fail "still running 10 s after SIGTERM"
rc=0
wait "$MARKETSIM_PID" || rc=$?
MARKETSIM_PID=""
[ "$rc" = 0 ] || fail "exit status $rc after SIGTERM"
echo "marketsim: all checks passed"
