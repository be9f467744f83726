#!/usr/bin/env bash
# Runs two builds of cryoshrink-cli over the same large generated CSV batches
# and says whether they write the same bytes: for a change meant to make the
# batch faster without changing a byte of what it writes.
#
#   scripts/compare-csv-batch.sh OLD_CLI NEW_CLI [ROWS]
#
# ROWS (default 1000000) rows of each file: both calculations, the three
# installations, up to three materials (named and not), a fit, a plan,
# customers' names that need quoting, numbers with either decimal mark, and
# rows the checks refuse or the calculation stops. Each file runs with "."
# and "," as the decimal mark; the small one also with --measured. Standard
# output, standard error and the exit status are compared.
set -euo pipefail

if [ $# -lt 2 ]; then
  echo "usage: $0 OLD_CLI NEW_CLI [ROWS]" >&2
  exit 2
fi
old=$1
new=$2
rows=${3:-1000000}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# $1: the file; $2: 1 for every key (fit and plan columns), 0 for the keys
# of a plain batch.
generate() {
  awk -v rows="$rows" -v full="$2" -v seed=11 '
    function pick(list,   items, n) { n = split(list, items, "|"); return items[1 + int(rand() * n)] }
    function between(low, high) { return low + int(rand() * (high - low + 1)) }
    function chance(p) { return rand() < p }
    function cell(text) {
      if (text ~ /[,"\r\n]/) { gsub(/"/, "\"\"", text); return "\"" text "\"" }
      return text
    }
    # A number as a user types it: whole or with decimals, now and then with a
    # decimal comma.
    function number(value, decimals,   text) {
      text = decimals > 0 ? sprintf("%." decimals "f", value) : sprintf("%d", value)
      if (chance(0.1)) sub(/\./, ",", text)
      return text
    }
    # What a careless user or a broken export leaves in a field.
    function bad() {
      return pick("|-|abc|1e400|1.000,5|0|-5| 20|1E+23|nan|inf|0x10|2,5|+|1e-400|--3|.")
    }
    BEGIN {
      srand(seed)
      count = split("Steel,11.5,7.85,0.46|Aluminium,23,2.7,0.9|Brass,19,8.5,0.38|" \
                    "C45 (1.0503),11.5,7.85,0.46|6061-T6,23.6,2.7,0.896|" \
                    "Ti-6Al-4V Grade 5 (3.7165),8.6,4.43,0.56|1.4301 (304),16,7.9,0.5", materials, "|")
      # Materials no product row may hold: no shrinkage coefficient, no heat.
      split("Odd,999999,1,0.5|Cold,12,7.8,0", unusable, "|")
      n = split("cbShrinkage,cbTempDiff,dfsNaam,dfsProd1,dfnFactor1,dfnKrimp1,dfnDens1,dfnWarmte1," \
                "dfsProd2,dfnFactor2,dfnKrimp2,dfnWarmte2,dfsProd3,dfnFactor3,dfnKrimp3,dfnWarmte3," \
                "dfnFactor_sum,dfnWeight,dfnTempIn,dfnTempOut,dfnStartingDimension," \
                "dfnStartTemperature,dfnStartingDimensionShrink,dfnFinalDimensionSchrink,cmbType," \
                "rbLIN,rbCO2,rbHorizontal,dfnPressure,dfnVolume", keys, ",")
      if (full) {
        n += split("fitNominal,fitClearance,fitHole,fitShaft,fitHoleUpper,fitHoleLower," \
                   "fitShaftUpper,fitShaftLower,planPieces,planHours,planDays,planPrice,planRoom," \
                   "planAirChanges,planVesselInRoom", more, ",")
        for (i = 1; i in more; ++i) keys[30 + i] = more[i]
      }
      header = keys[1]
      for (i = 2; i <= n; ++i) header = header "," keys[i]
      printf "%s\r\n", header
      for (r = 0; r < rows; ++r) {
        delete v
        shrinkage = chance(0.5)
        v["cbShrinkage"] = shrinkage ? 1 : 0
        v["cbTempDiff"] = shrinkage ? 0 : 1
        if (chance(0.002)) v["cbTempDiff"] = v["cbShrinkage"]
        if (chance(0.1)) v["dfsNaam"] = pick("Smith, J.|Say \"cold\"|Two\nlines|Müller & Söhne|Frost")
        parts = between(1, 3)
        thirds = chance(0.3)
        left = 100
        for (p = 1; p <= parts; ++p) {
          split(chance(0.02) ? unusable[between(1, 2)] : materials[between(1, count)], m, ",")
          share = p == parts ? left : between(0, left)
          left -= share
          if (!chance(0.01)) v["dfsProd" p] = m[1]
          v["dfnFactor" p] = share
          # Thirds, whose total the box rounds to 100.
          if (parts == 3 && thirds) v["dfnFactor" p] = number(p == 3 ? 33.34 : 33.33, 2)
          v["dfnKrimp" p] = m[2]
          if (p == 1) v["dfnDens1"] = m[3]
          v["dfnWarmte" p] = m[4]
        }
        if (chance(0.03)) v["dfnFactor_sum"] = pick("100|99|100.01|1e2")
        v["dfnWeight"] = chance(0.5) ? between(100, 50000) : number(between(100, 50000) / 7, 3)
        type = between(0, 1)
        co2 = type == 1 && chance(0.5)
        inlet = between(-20, 120)
        dimension = between(10, 2000) + (chance(0.5) ? between(0, 999) / 1000 : 0)
        fit = full && chance(0.15)
        if (shrinkage) {
          v["dfnTempIn"] = number(inlet, chance(0.2) ? 1 : 0)
          v["dfnTempOut"] = number(between(-196, 0), 0)
          if (!fit) v["dfnStartingDimension"] = number(dimension, 3)
        } else {
          v["dfnStartTemperature"] = inlet
          if (!fit) {
            v["dfnStartingDimensionShrink"] = number(dimension, 3)
            v["dfnFinalDimensionSchrink"] = number(dimension * (1 - between(1, 40) / 10000), 4)
          }
        }
        if (fit) {
          v["fitNominal"] = between(3, 500)
          if (chance(0.7)) {
            v["fitHole"] = pick("H7|H8|N7|G6|K7")
            v["fitShaft"] = pick("s6|u6|p6|r6|x8|s19|h6")
          } else {
            v["fitHole"] = "H7"
            v["fitShaftUpper"] = between(20, 200)
            v["fitShaftLower"] = between(0, 19)
          }
          if (chance(0.3)) v["fitClearance"] = between(0, 50)
          if (chance(0.02)) v["dfnStartingDimension"] = dimension
        }
        v["cmbType"] = type
        v["rbLIN"] = co2 ? 0 : 1
        v["rbCO2"] = co2 ? 1 : 0
        if (chance(0.002)) v["rbLIN"] = v["rbCO2"]
        v["rbHorizontal"] = between(0, 1)
        v["dfnPressure"] = co2 ? between(14, 24) : number(between(10, 100) / 10, 1)
        v["dfnVolume"] = between(100, 5000)
        if (full && chance(0.3)) {
          v["planPieces"] = between(1, 5000)
          if (chance(0.5)) v["planHours"] = between(1, 24)
          if (chance(0.5)) v["planDays"] = between(1, 7)
          if (chance(0.5)) v["planPrice"] = number(between(1, 99) / 100, 2)
          if (chance(0.5)) {
            v["planRoom"] = between(50, 1000)
            if (chance(0.5)) v["planAirChanges"] = between(1, 5)
            if (chance(0.5)) v["planVesselInRoom"] = between(0, 1)
          }
          if (chance(0.02)) v["planHours"] = pick("25|0|x")
          if (chance(0.02)) v["planAirChanges"] = 2
        }
        # One field in ten rows holds something no check lets through, or
        # that a check must look at twice.
        if (chance(0.1)) v[keys[between(1, n)]] = bad()
        line = cell(v[keys[1]])
        for (i = 2; i <= n; ++i) line = line "," cell(v[keys[i]])
        printf "%s\r\n", line
      }
    }' > "$1"
}

generate "$work/plain.csv" 0
generate "$work/full.csv" 1
# The measured opinion is slow: a tenth of the rows is enough for it.
head -n $((rows / 10 + 1)) "$work/full.csv" > "$work/measured.csv"

# Files the check before the run refuses or reads in its own way, each made
# from the head of the plain batch.
head -n 1000 "$work/plain.csv" > "$work/head.csv"
{ cat "$work/head.csv"; echo '1,0,Steel,1'; } > "$work/ragged.csv"
{ cat "$work/head.csv"; printf '1,0,Ste"el\r\n'; } > "$work/quote-inside.csv"
{ cat "$work/head.csv"; printf '"open\r\n1,0\r\n'; } > "$work/unclosed.csv"
{ cat "$work/head.csv"; printf '"x"y\r\n'; } > "$work/after-quote.csv"
{ cat "$work/head.csv"; head -c 300000 /dev/zero | tr '\0' 7; } > "$work/long-row.csv"
{ printf '\xEF\xBB\xBF'; sed -n '1,500p' "$work/head.csv"; printf '\r\n\n'
  sed -n '501,1000p' "$work/head.csv" | tr -d '\r'; } > "$work/bom-blank-lf.csv"
head -c -2 "$work/head.csv" > "$work/no-last-break.csv"
head -n 1 "$work/head.csv" > "$work/header-only.csv"
: > "$work/empty.csv"

differ=0
run() {
  local name=$1
  shift
  local status=0
  "$old" calc --csv "$@" > "$work/old.out" 2> "$work/old.err" || status=$?
  echo "$status" >> "$work/old.err"
  status=0
  "$new" calc --csv "$@" > "$work/new.out" 2> "$work/new.err" || status=$?
  echo "$status" >> "$work/new.err"
  if cmp -s "$work/old.out" "$work/new.out" && cmp -s "$work/old.err" "$work/new.err"; then
    echo "same:   $name ($(wc -l < "$work/new.out") lines, $(grep -c . "$work/new.err" || true) of stderr)"
  else
    echo "DIFFER: $name"
    cmp "$work/old.out" "$work/new.out" || true
    diff "$work/old.err" "$work/new.err" || true
    differ=1
  fi
}
for name in ragged quote-inside unclosed after-quote long-row bom-blank-lf no-last-break \
  header-only empty; do
  run "$name" "$work/$name.csv"
done
for mark in . ,; do
  run "plain $mark" --decimal-separator="$mark" "$work/plain.csv"
  run "full $mark" --decimal-separator="$mark" "$work/full.csv"
  run "measured $mark" --measured --decimal-separator="$mark" "$work/measured.csv"
done
exit $differ
