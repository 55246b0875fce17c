#!/usr/bin/env bash
# A print server of a test's own: cupsd with every file in DIR, reachable only
# through DIR/cups.sock (no TCP port), and one cups-pdf queue "PDF" as its
# default, which writes its PDFs into DIR/pdf.
#
#   private_cupsd.sh start DIR              starts it (again), prints the socket; PID in DIR/cupsd.pid
#   private_cupsd.sh queue DIR add|remove|reject|accept
#   private_cupsd.sh last-job DIR           prints the number of the newest job, 0 for none
#   private_cupsd.sh wait DIR JOB SECONDS   waits for job JOB to be completed, prints its PDF
#
# The caller stops cupsd by its PID. cups-pdf reads its settings only from the
# fixed path /etc/cups/cups-pdf.conf, so cupsd runs in a mount namespace of its
# own where DIR/etc stands over /etc/cups (root with CAP_SYS_ADMIN). Filters
# run as user lp and open the spool files by path: every folder above DIR must
# let lp through (so DIR belongs directly under /tmp).
set -euo pipefail

die() { echo "private_cupsd: $*" >&2; exit 1; }

[[ $# -ge 2 ]] || die "usage: $0 start|queue|last-job|wait DIR ..."
cmd=$1
dir=$(realpath -m -- "$2")
sock=$dir/cups.sock
# The client tools read nothing of the caller's: no lpoptions, no client.conf.
export CUPS_SERVER=$sock HOME=$dir/home TMPDIR=$dir/home XDG_RUNTIME_DIR=$dir/home
unset PRINTER LPDEST

write_config() {
  mkdir -p "$dir"/{etc/ppd,etc/ssl,spool/tmp,cache,state,log,pdf,pdfspool,home}
  chmod 0755 "$dir"
  chmod 1777 "$dir/pdf" "$dir/pdfspool"
  chgrp lp "$dir/spool" && chmod 0710 "$dir/spool"
  setpriv --reuid=lp --regid=lp --clear-groups test -x "$dir/spool" ||
    die "user lp cannot reach $dir/spool (a closed folder above it?)"
  cat >"$dir/etc/cups-files.conf" <<CONF
ServerRoot $dir/etc
RequestRoot $dir/spool
TempDir $dir/spool/tmp
CacheDir $dir/cache
StateDir $dir/state
ErrorLog $dir/log/error_log
AccessLog $dir/log/access_log
PageLog $dir/log/page_log
ServerKeychain $dir/etc/ssl
User lp
Group lp
SystemGroup root
CONF
  cat >"$dir/etc/cupsd.conf" <<CONF
Listen $sock
LogLevel info
Browsing No
BrowseLocalProtocols none
DefaultShared No
WebInterface No
PreserveJobHistory Yes
PreserveJobFiles No
<Location />
  Order allow,deny
  Allow all
</Location>
<Policy default>
  <Limit All>
    Order deny,allow
  </Limit>
</Policy>
CONF
  # Seen by cups-pdf as /etc/cups/cups-pdf.conf inside the namespace.
  cat >"$dir/etc/cups-pdf.conf" <<CONF
Out $dir/pdf
AnonDirName $dir/pdf
Spool $dir/pdfspool
Log $dir/log
GSTmp $dir/spool/tmp
Grp root
UserUMask 0022
LogType 3
CONF
}

server_answers() { lpstat -r 2>/dev/null | grep -q 'is running'; }

# lpadmin warns that printer drivers are deprecated; that is all it says.
quiet() { "$@" 2>&1 | { grep -v 'drivers are deprecated' >&2 || true; }; }

start() {
  write_config
  rm -f "$sock"
  # The exec chain keeps one PID: unshare, sh, cupsd; -f keeps cupsd in the foreground.
  unshare -m --propagation private sh -c 'mount --bind "$1" /etc/cups && shift && exec "$@"' \
    sh "$dir/etc" /usr/sbin/cupsd -f -c "$dir/etc/cupsd.conf" -s "$dir/etc/cups-files.conf" \
    </dev/null >"$dir/log/cupsd.out" 2>&1 &
  local pid=$!
  echo "$pid" >"$dir/cupsd.pid"
  for _ in $(seq 200); do
    server_answers && break
    kill -0 "$pid" 2>/dev/null || die "cupsd ended: $(cat "$dir/log/cupsd.out" "$dir/log/error_log" 2>/dev/null)"
    sleep 0.05
  done
  server_answers || die "cupsd does not answer on $sock"
  queue add
  echo "$sock"
}

queue() {
  case $1 in
    # pdftocairo keeps the fonts real, so that pdftotext reads the texts.
    add) quiet lpadmin -p PDF -E -v cups-pdf:/ -P /usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd \
           -o pdftops-renderer-default=pdftocairo -o PDFVer-default=1.4
         # The server's default; lpoptions -d would write a client's file instead.
         lpadmin -d PDF ;;
    remove) lpadmin -x PDF ;;
    reject) cupsreject -r "the test refuses jobs" PDF ;;
    accept) cupsaccept PDF ;;
    *) die "unknown queue command $1" ;;
  esac
}

last_job() {
  lpstat -W all -o 2>/dev/null | awk '{ n = $1; sub(/.*-/, "", n); if (n + 0 > max) max = n + 0 }
                                      END { print max + 0 }'
}

# A good job ends "completed" with no alert of trouble, and leaves its PDF.
wait_job() {
  local job=$1 limit=$2 info=
  for _ in $(seq $((limit * 20))); do
    info=$(lpstat -W completed -l -o PDF | awk -v id="PDF-$job" '$1 == id { on = 1; print; next }
                                                                /^[^ \t]/ { on = 0 } on')
    [[ -n $info ]] && break
    sleep 0.05
  done
  [[ -n $info ]] || die "job $job not completed within ${limit}s: $(lpstat -W all -l -o PDF)"
  grep -qE 'with-errors|with-warnings|aborted|canceled' <<<"$info" && die "job $job failed: $info"
  local pdf=("$dir"/pdf/*-job_"$job".pdf)
  [[ -f ${pdf[0]} ]] || die "no PDF of job $job in $dir/pdf"
  echo "${pdf[0]}"
}

case $cmd in
  start) start ;;
  queue) [[ $# -ge 3 ]] || die "queue needs a command"; queue "$3" ;;
  last-job) last_job ;;
  wait) [[ $# -ge 4 ]] || die "wait needs a job and seconds"; wait_job "$3" "$4" ;;
  *) die "unknown command $cmd" ;;
esac
