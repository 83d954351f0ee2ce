#!/usr/bin/env bash
# Lighthouse's audits of the web page, as a static host serves it
# (web/serve.py: gzip, the security headers), on Debian's chromium: RUNS runs
# of the phone audit (a 390-px touch screen under simulated throttling, the
# page's reading layout) and of the desktop audit (the window), one line per
# run with its scores and timings, and the load average around them.
#
#   bench/lighthouse.sh [SITE_DIR] [RUNS]    (default build-web/site, 3)
#
# Lighthouse's simulated throttling multiplies every task it observes by
# four, so a busy machine lowers the performance score: read the load
# average beside it. Installs its Lighthouse from bench/lighthouse's lock
# file the first time (npm); Lighthouse 12 is the newest that runs on
# Debian's Node.js 20.
set -euo pipefail
cd "$(dirname "$0")/.."
site=$(realpath "${1:-build-web/site}")
runs=${2:-3}
[ -f "$site/index.html" ] || { echo "no site in $site: web/build-site.sh first" >&2; exit 1; }
chromium=${CHROME_PATH:-$(command -v chromium || true)}
[ -x "$chromium" ] || { echo "no chromium on PATH (or CHROME_PATH)" >&2; exit 1; }
if [ ! -x bench/lighthouse/node_modules/.bin/lighthouse ]; then
  (cd bench/lighthouse && npm ci --no-audit --no-fund >/dev/null)
fi

scratch=$(mktemp -d)
server=
cleanup() {
  [ -n "$server" ] && kill "$server" 2>/dev/null || true
  rm -rf "$scratch"
}
trap cleanup EXIT
web/serve.py "$site" 0 >"$scratch/serve.log" 2>&1 &
server=$!
# serve.py names its port on its first line once it listens.
until url=$(grep -o 'http://localhost:[0-9]*/' "$scratch/serve.log"); do
  kill -0 "$server" 2>/dev/null || { cat "$scratch/serve.log" >&2; exit 1; }
  sleep 0.1
done

flags="--headless=new --disable-gpu --no-first-run --disable-background-networking"
flags+=" --disable-component-update --disable-sync"
# Chromium will not start as root without it; a user's runs keep the sandbox.
[ "$(id -u)" = 0 ] && flags+=" --no-sandbox"

echo "Lighthouse $(bench/lighthouse/node_modules/.bin/lighthouse --version), $("$chromium" --version)"
echo "$url, load average before: $(cut -d' ' -f1-3 /proc/loadavg)"
for form in mobile desktop; do
  preset=()
  [ "$form" = desktop ] && preset=(--preset=desktop)
  for run in $(seq "$runs"); do
    report="$scratch/$form-$run.json"
    CHROME_PATH=$chromium bench/lighthouse/node_modules/.bin/lighthouse "$url" "${preset[@]}" \
      --quiet --chrome-flags="$flags" --output=json --output-path="$report" \
      --only-categories=performance,accessibility,best-practices,seo
    node -e '
      const r = JSON.parse(require("fs").readFileSync(process.argv[1], "utf8"));
      const score = (c) => Math.round(r.categories[c].score * 100);
      const ms = (a) => Math.round(r.audits[a].numericValue);
      const lost = Object.values(r.categories).flatMap((c) => c.auditRefs)
        .filter((ref) => ref.weight > 0 && r.audits[ref.id].score !== null && r.audits[ref.id].score < 1)
        .map((ref) => ref.id);
      console.log(`${process.argv[2]} ${process.argv[3]}: performance ${score("performance")}, ` +
        `accessibility ${score("accessibility")}, best practices ${score("best-practices")}, ` +
        `SEO ${score("seo")}; FCP ${ms("first-contentful-paint")} ms, ` +
        `LCP ${ms("largest-contentful-paint")} ms, TBT ${ms("total-blocking-time")} ms, ` +
        `CLS ${r.audits["cumulative-layout-shift"].numericValue.toFixed(3)}` +
        (lost.length ? `; short of full marks: ${[...new Set(lost)].join(", ")}` : ""));
    ' "$report" "$form" "$run"
  done
done
echo "load average after: $(cut -d' ' -f1-3 /proc/loadavg)"
