#!/usr/bin/env bash
# Runs each program as judge systems run it, under faults of the judge's machine (closed or
# full channels, dead pipes, few descriptors, missing directories) and with the odd files a
# contestant can leave (FIFOs, links to devices, loops, links to the judge's files), and
# checks how each ends: a fault of the machine fails the run, and is never charged to the
# contestant nor an acceptance. fail_syscalls makes chosen system calls fail, as a sandbox's
# filter or a failing machine does.
#
# usage: judge_machine_faults.sh <checker> <checker-testlib> <checker-icpc> <checker-cms>
#        <fail_syscalls> [--sanitized]
set -u
checker=$(realpath "$1")
testlib=$(realpath "$2")
icpc=$(realpath "$3")
cms=$(realpath "$4")
fail_syscalls=$(realpath "$5")
sanitized=false
[[ ${6:-} == --sanitized ]] && sanitized=true

# Descriptors left open by whoever runs this would count against the limits below and could
# be reached through /proc/self/fd; the shell's own one for the script closes on exec.
for fd in /proc/$$/fd/*; do
    fd=${fd##*/}
    if ((fd > 2 && fd != 255)); then
        eval "exec $fd>&-"
    fi
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

solvable=$'3 2\n1 2 5\n2 3 -1\n'
solution=$'0 -1 0\n'
# A task whose own text is an accepted answer to it: a program that takes the task file for
# the answer accepts.
tiny=$'2 0\n'

# A fresh directory with the task and answers under every name the programs are given.
fresh() {
    rm -rf "$work/case"
    mkdir -p "$work/case/feedback"
    cd "$work/case" || exit 1
    printf '%s' "${1:-$solvable}" >dovu.inp
    printf '%s' "${1:-$solvable}" >in
    printf '%s' "${2:-$solution}" >dovu.out
    printf '%s' "${2:-$solution}" >out
    printf '%s' "${2:-$solution}" >ans
}

fail() {
    echo "FAIL: $1: $2"
    failures=$((failures + 1))
}

# expect NAME STATUS STDOUT STDERR SNIPPET
# Runs SNIPPET in the case directory, standard input empty and standard output and error
# captured unless it redirects them, and compares how it ended with what is expected.
expect() {
    local name=$1 status=$2 out=$3 err=$4 snippet=$5
    (eval "$snippet") </dev/null >"$work/stdout" 2>"$work/stderr"
    local got=$?
    [[ $got == "$status" ]] || fail "$name" "exit status $got, expected $status"
    printf '%s' "$out" | cmp -s - "$work/stdout" || fail "$name" "stdout: $(cat -A "$work/stdout")"
    printf '%s' "$err" | cmp -s - "$work/stderr" || fail "$name" "stderr: $(cat -A "$work/stderr")"
}

# expect_file NAME PATH CONTENT: a file the last run left.
expect_file() {
    [[ -f $2 ]] || {
        fail "$1" "no $2"
        return
    }
    printf '%s' "$3" | cmp -s - "$2" || fail "$1" "$2: $(cat -A "$2")"
}

expect_no_file() {
    [[ ! -e $2 ]] || fail "$1" "$2 should not exist"
}

# A pipe nobody reads any more, on descriptor 5 of the snippet that calls it.
dead_pipe='mkfifo pipe; exec 4<>pipe 5>pipe 4<&-; trap "" PIPE;'

as_root=false
[[ $(id -u) == 0 ]] && as_root=true

ok_checker=$'OK!!!!\n'
ok_testlib=$'ok 3 values satisfy all 2 constraints\n'

# ---- checker
fresh
expect "checker" 0 "$ok_checker" "" '"$checker"'
for closed in '<&-' '2>&-'; do
    fresh
    expect "checker $closed" 0 "$ok_checker" "" "\"\$checker\" $closed"
done
fresh
expect "checker >&-" 1 "" $'standard output: cannot write the verdict: Bad file descriptor\n' \
    '"$checker" >&-'
fresh
expect "checker with 0-2 closed" 1 "" "" '"$checker" <&- >&- 2>&-'
fresh
expect "checker >/dev/full" 1 "" \
    $'standard output: cannot write the verdict: No space left on device\n' '"$checker" >/dev/full'
fresh
expect "checker 2>/dev/full" 0 "$ok_checker" "" '"$checker" 2>/dev/full'
fresh
expect "checker, no task, 2>/dev/full" 1 "" "" 'rm dovu.inp; "$checker" 2>/dev/full'
fresh
expect "checker, dead pipe" 1 "" $'standard output: cannot write the verdict: Broken pipe\n' \
    "$dead_pipe"' "$checker" >&5'
fresh
expect "checker in an empty directory" 1 "" $'dovu.inp: cannot open: No such file or directory\n' \
    'mkdir empty && cd empty && "$checker"'
fresh
expect "checker in a deleted directory" 1 "" \
    $'dovu.inp: cannot open: No such file or directory\n' \
    'mkdir gone && cd gone && rmdir ../gone && "$checker"'
fresh
expect "checker, FIFO as the task" 1 "" $'dovu.inp: cannot open: Not a regular file\n' \
    'rm dovu.inp; mkfifo dovu.inp; timeout 1 "$checker"'
for answer in 'mkfifo dovu.out' 'ln -s /dev/zero dovu.out' 'ln -s /dev/null dovu.out' \
    'ln -s missing dovu.out' 'ln -s dovu.out dovu.out' 'mkdir dovu.out' \
    'ln -s /proc/self/fd/3 dovu.out'; do
    fresh
    expect "checker, answer: $answer" 0 $'No output!\n' "" \
        "rm dovu.out; $answer; timeout 1 \"\$checker\""
done
fresh "$tiny" "$tiny"
expect "checker <&-, answer /dev/stdin" 0 $'No output!\n' "" \
    'ln -sf /dev/stdin dovu.out; "$checker" <&-'
# A link where the answer belongs to a file the judge holds open (standard input, or a
# descriptor left open) is no output; the same files read as the judge's stay readable, and
# so does an answer the judge holds open itself.
for held in 'ln -sf /dev/stdin dovu.out; "$checker" <ans' \
    'ln -sf /proc/self/fd/3 dovu.out; "$checker" 3<ans'; do
    fresh
    expect "checker, answer: $held" 0 $'No output!\n' "" "$held"
done
for held in '"$checker" <dovu.inp' '"$checker" 3<ans' '"$checker" <dovu.out'; do
    fresh
    expect "checker, $held" 0 "$ok_checker" "" "$held"
done
if ! $as_root; then
    fresh
    expect "checker, answer not readable" 0 $'No output!\n' "" 'chmod 000 dovu.out; "$checker"'
fi
fresh
expect "checker, empty environment, Turkish locale" 0 "$ok_checker" "" \
    'env -i LC_ALL=tr_TR.UTF-8 LANG=tr_TR.UTF-8 "$checker"'
all_ok=""
for k in {1..64}; do all_ok+=$ok_checker; done
fresh
expect "checker, 64 runs at once" 0 "$all_ok" "" \
    'for k in {1..64}; do "$checker" >run$k & done; wait; cat run{1..64}'

# ---- checker-testlib <input> <output> <answer> [<result-file> [-appes]]
fresh
expect "testlib" 0 "" "$ok_testlib" '"$testlib" in out ans'
for closed in '<&-' '>&-'; do
    fresh
    expect "testlib $closed" 0 "" "$ok_testlib" "\"\$testlib\" in out ans $closed"
done
fresh
expect "testlib 2>&-" 3 "" "" '"$testlib" in out ans 2>&-'
fresh
expect "testlib 2>/dev/full" 3 "" "" '"$testlib" in out ans 2>/dev/full'
fresh
expect "testlib, dead pipe" 3 "" "" "$dead_pipe"' "$testlib" in out ans 2>&5'
fresh
expect "testlib with 0-2 closed, result file" 0 "" "" '"$testlib" in out ans result <&- >&- 2>&-'
expect_file "testlib with 0-2 closed, result file" result "$ok_testlib"
fresh
expect "testlib, result file /dev/full" 3 "" \
    $'FAIL cannot write the result file /dev/full: No space left on device\n' \
    '"$testlib" in out ans /dev/full'
fresh
expect "testlib, result file in a missing directory" 3 "" \
    $'FAIL cannot write the result file missing/result: No such file or directory\n' \
    '"$testlib" in out ans missing/result'
for answer in 'mkfifo out' 'ln -s /dev/zero out' 'ln -s /proc/self/fd/3 out' \
    'ln -s /proc/self/fd/4 out'; do
    fresh
    expect "testlib, output: $answer" 2 "" $'wrong output format the output cannot be read\n' \
        "rm out; $answer; timeout 1 \"\$testlib\" in out ans"
done
fresh "$tiny" $'0 0\n'
expect "testlib <&-, output /dev/stdin" 2 "" $'wrong output format the output cannot be read\n' \
    '"$testlib" in /dev/stdin ans <&-'
# Where the jury's answer is opened, a link to it by name is no output too.
no_output_testlib=$'wrong output format the output cannot be read\n'
for held in '"$testlib" in /dev/stdin ans <ans' \
    'ln -sf /proc/self/fd/3 out; "$testlib" in out ans 3<ans' \
    'ln -sf ans out; "$testlib" in out ans'; do
    fresh
    expect "testlib: $held" 2 "" "$no_output_testlib" "$held"
done
for held in '"$testlib" /dev/stdin out ans <in' '"$testlib" in out ans 3<ans' \
    '"$testlib" in out ans <out'; do
    fresh
    expect "testlib: $held" 0 "" "$ok_testlib" "$held"
done
for file in in ans; do
    fresh
    expect "testlib, FIFO as $file" 3 "" "FAIL cannot open $file: Not a regular file"$'\n' \
        "rm $file; mkfifo $file; timeout 1 \"\$testlib\" in out ans"
done

# ---- checker-icpc <input> <judge_answer> <feedback_dir> < team_output
fresh
expect "icpc" 42 "" "" '"$icpc" in ans feedback <out'
expect_file "icpc" feedback/teammessage.txt $'accepted\n'
for closed in '<&-' '<&- >&- 2>&-'; do
    fresh
    expect "icpc $closed" 1 "" "" "\"\$icpc\" in ans feedback $closed"
    expect_file "icpc $closed" feedback/judgemessage.txt $'team output: standard input is closed\n'
    expect_no_file "icpc $closed" feedback/teammessage.txt
done
fresh
expect "icpc >&- 2>&-" 42 "" "" '"$icpc" in ans feedback <out >&- 2>&-'
fresh
expect "icpc >/dev/full 2>/dev/full" 42 "" "" '"$icpc" in ans feedback <out >/dev/full 2>/dev/full'
fresh
expect "icpc, judgemessage.txt on /dev/full" 1 "" \
    $'checker-icpc: cannot write into feedback/: 3 values satisfy all 2 constraints\n' \
    'ln -s /dev/full feedback/judgemessage.txt; "$icpc" in ans feedback <out'
fresh
expect "icpc, missing feedback directory" 1 "" \
    $'checker-icpc: cannot write into missing/: 3 values satisfy all 2 constraints\n' \
    '"$icpc" in ans missing <out'
if ! $as_root; then
    fresh
    expect "icpc, read-only feedback directory" 1 "" \
        $'checker-icpc: cannot write into feedback/: 3 values satisfy all 2 constraints\n' \
        'chmod 555 feedback; "$icpc" in ans feedback <out'
fi
fresh
expect "icpc, FIFO as the input" 1 "" "" 'rm in; mkfifo in; timeout 1 "$icpc" in ans feedback <out'
expect_file "icpc, FIFO as the input" feedback/judgemessage.txt \
    $'cannot open in: Not a regular file\n'
fresh
expect "icpc, team output from a pipe" 42 "" "" 'cat out | "$icpc" in ans feedback'
# The judges set up standard input: the ICPC tools check a jury answer as the team output.
fresh
expect "icpc, jury answer as the team output" 42 "" "" '"$icpc" in ans feedback <ans'
expect "icpc, jury answer /dev/stdin" 42 "" "" '"$icpc" in /dev/stdin feedback <out'
fresh
expect "icpc, jury answer left open" 42 "" "" '"$icpc" in ans feedback <out 3<ans'

# ---- checker-cms <input> <correct_output> <contestant_output>
ok_cms=$'translate:success\nADMIN_MESSAGE: 3 values satisfy all 2 constraints\n'
no_output_cms=$'translate:wrong\nADMIN_MESSAGE: the output cannot be read\n'
fresh
expect "cms" 0 $'1.0\n' "$ok_cms" '"$cms" in ans out'
fresh
expect "cms <&-" 0 $'1.0\n' "$ok_cms" '"$cms" in ans out <&-'
fresh
expect "cms 2>&-" 1 $'1.0\n' "" '"$cms" in ans out 2>&-'
fresh
expect "cms 2>/dev/full" 1 $'1.0\n' "" '"$cms" in ans out 2>/dev/full'
fresh
expect "cms >&-" 1 "" "$ok_cms" '"$cms" in ans out >&-'
fresh
expect "cms >/dev/full" 1 "" "$ok_cms" '"$cms" in ans out >/dev/full'
fresh
expect "cms, dead pipe" 1 "" "$ok_cms" "$dead_pipe"' "$cms" in ans out >&5'
for answer in 'rm out' 'rm out; mkfifo out' 'rm out; ln -s /dev/zero out'; do
    fresh
    expect "cms, output: $answer" 0 $'0.0\n' "$no_output_cms" "$answer; timeout 1 \"\$cms\" in ans out"
done
fresh "$tiny" $'0 0\n'
expect "cms <&-, output /dev/stdin" 0 $'0.0\n' "$no_output_cms" '"$cms" in ans /dev/stdin <&-'
for held in '"$cms" in ans /dev/stdin <ans' \
    'ln -sf /proc/self/fd/3 out; "$cms" in ans out 3<ans' \
    'ln -sf ans out; "$cms" in ans out'; do
    fresh
    expect "cms: $held" 0 $'0.0\n' "$no_output_cms" "$held"
done
for held in '"$cms" /dev/stdin ans out <in' '"$cms" in ans out 3<ans' \
    '"$cms" in ans out 3<out'; do
    fresh
    expect "cms: $held" 0 $'1.0\n' "$ok_cms" "$held"
done

# ---- the answer's links. The answer is opened by openat2 where the kernel has it and by
# following each name in turn where not: every case runs both ways, the second with openat2
# failing as on kernels before 5.6 (ENOSYS) or under a sandbox's filter (EPERM). A link
# leads only within the answer's directory, and never through /proc's links to open files
# and directories; each refused kind is aimed at `copy`, a right answer that is no jury
# file, so that nothing else refuses it.
# EAGAIN is the kernel's when it cannot vouch for a `..` while something is renamed, asked
# again and again.
routes=("")
if "$fail_syscalls" openat2=ENOSYS /bin/true 2>/dev/null; then
    routes+=('"$fail_syscalls" openat2=ENOSYS' '"$fail_syscalls" openat2=EPERM'
        '"$fail_syscalls" openat2=EAGAIN')
else
    echo "note: system calls cannot be filtered here: the answer's links are tried by openat2 only"
fi
# A judge's process holding a copy open on descriptor 7, and a descriptor as high as judges'
# leaked ones may be.
printf '%s' "$solution" >"$work/held"
sleep 600 7<"$work/held" &
holder=$!
hard=$(ulimit -Hn)
[[ $hard == unlimited ]] && hard=4096
high=$((hard > 1501 ? 1500 : hard - 1))
refused_links=(
    'ln -s "$PWD/copy" $A|'
    'ln -s ../case/copy $A|'
    'mkdir sub; ln -s sub/../../case/copy $A|'
    'ln -s /proc/self/cwd/copy $A|'
    'ln -s "/proc/self/root$PWD/copy" $A|'
    'mkdir judge; mv copy judge/; ln -s /proc/self/fd/3/copy $A|3<judge'
    'ln -s /dev/fd/3 $A|3<copy'
    'ln -s /dev/stdin $A|<copy'
    'ln -s /proc/$holder/fd/7 $A|'
    "ulimit -n $((high + 1)); ln -s /proc/self/fd/$high \$A|$high<copy"
    'ln -s /proc/kmsg $A|'
)
allowed_links=(
    'mkdir sub; mv copy sub/; ln -s sub/copy $A|'
    'mkdir sub; mv copy sub/; ln -s ./sub/../sub/copy $A|'
    'ln -s copy link; ln -s link $A|'
    'mkdir sub; ln -s sub/.. up; ln -s up/copy $A|'
)
# program NAME-OF-ANSWER RUN: what the cases below run.
programs=(
    'dovu.out|"$checker"'
    'out|"$testlib" in out ans'
    'out|"$cms" in ans out'
)
expect_judged() {
    local name=$1 run=$2 accepted=$3 snippet=$4
    case $run in
    '"$checker"'*)
        if $accepted; then
            expect "$name" 0 "$ok_checker" "" "$snippet"
        else
            expect "$name" 0 $'No output!\n' "" "$snippet"
        fi
        ;;
    '"$testlib"'*)
        if $accepted; then
            expect "$name" 0 "" "$ok_testlib" "$snippet"
        else
            expect "$name" 2 "" "$no_output_testlib" "$snippet"
        fi
        ;;
    *)
        if $accepted; then
            expect "$name" 0 $'1.0\n' "$ok_cms" "$snippet"
        else
            expect "$name" 0 $'0.0\n' "$no_output_cms" "$snippet"
        fi
        ;;
    esac
}
for route in "${routes[@]}"; do
    for program in "${programs[@]}"; do
        A=${program%%|*}
        run=${program#*|}
        for accepted in false true; do
            if $accepted; then links=("${allowed_links[@]}"); else links=("${refused_links[@]}"); fi
            for link in "${links[@]}"; do
                setup=${link%%|*}
                redirect=${link#*|}
                fresh
                cp ans copy
                rm "$A"
                expect_judged "${route:+without openat2: }$run, $setup $redirect" "$run" $accepted \
                    "$setup; timeout 5 $route $run $redirect"
            done
        done
    done
done
kill "$holder"

# ---- machine faults on the way to the answer are the judge's, on either route; a signal
# that keeps interrupting a call ends the run rather than hangs it. The filters that fail
# openat or fstat would fail a dynamic loader's own calls, so only static programs run them.
if ldd "$checker" >/dev/null 2>&1; then
    static_programs=false
else
    static_programs=true
fi
if ((${#routes[@]} > 1)); then
    # ERRNO RULES FILE: the file the checker names, the task where its opening fails too;
    # the others name theirs, `in` or `out`. The answer is a link, so that following each
    # name in turn reads it; the masks pick that walk's own calls, which look at a name
    # without following it (AT_SYMLINK_NOFOLLOW, 0x100) and open without following
    # (O_NOFOLLOW, 0x20000), and leave the task's and a dynamic loader's alone.
    faults=('EMFILE openat2=EMFILE dovu.out' 'ENFILE openat2=ENFILE dovu.out'
        'ENOMEM openat2=ENOMEM dovu.out' 'EINTR openat2=EINTR dovu.out'
        'EIO openat2=ENOSYS,newfstatat:3&0x100=EIO dovu.out'
        'ENOMEM openat2=EPERM,newfstatat:3&0x100=ENOMEM dovu.out'
        'EMFILE openat2=ENOSYS,openat:2&0x20000=EMFILE dovu.out'
        'EINTR openat2=ENOSYS,openat:2&0x20000=EINTR dovu.out')
    if $static_programs; then
        faults+=('EINTR openat=EINTR,openat2=EINTR dovu.inp' 'EIO newfstatat=EIO dovu.inp'
            'ENOMEM newfstatat=ENOMEM dovu.inp' 'EIO openat2=ENOSYS,readlinkat=EIO dovu.out'
            'EIO openat2=ENOSYS,fstatfs=EIO,statfs=EIO dovu.out')
    fi
    for fault in "${faults[@]}"; do
        read -r error calls file <<<"$fault"
        reason=$(perl -MPOSIX -e "print POSIX::strerror(POSIX::$error())")
        fresh
        rm dovu.out out
        ln -s real dovu.out
        ln -s real out
        cp ans real
        expect "checker, $error from $calls" 1 "" "$file: cannot open: $reason"$'\n' \
            "timeout 5 \"\$fail_syscalls\" '$calls' \"\$checker\" 3<real"
        file=${file#dovu.}
        file=${file/inp/in}
        expect "testlib, $error from $calls" 3 "" "FAIL cannot open $file: $reason"$'\n' \
            "timeout 5 \"\$fail_syscalls\" '$calls' \"\$testlib\" in out ans"
        expect "cms, $error from $calls" 1 "" "cannot open $file: $reason"$'\n' \
            "timeout 5 \"\$fail_syscalls\" '$calls' \"\$cms\" in ans out"
    done
fi

# ---- the judge's own choices: the same file named for the output and the jury's answer is
# judged as that answer, as setters check a jury answer; under another name, a link of
# either kind, it is no output.
fresh
expect "testlib in ans ans" 0 "" "$ok_testlib" '"$testlib" in ans ans'
expect "cms in ans ans" 0 $'1.0\n' "$ok_cms" '"$cms" in ans ans'
for link in 'ln -f ans out' 'ln -sf ans out'; do
    fresh
    expect "testlib, $link" 2 "" "$no_output_testlib" "$link; \"\$testlib\" in out ans"
    fresh
    expect "cms, $link" 0 $'0.0\n' "$no_output_cms" "$link; \"\$cms\" in ans out"
done
# Descriptors the judge leaves open cost nothing and change nothing.
fresh
expect "checker, 1000 descriptors inherited" 0 "$ok_checker" "" \
    'for fd in {10..1009}; do eval "exec $fd<ans"; done; "$checker"'

# ---- few descriptors: each program needs one for each file it reads at once, beside the
# three standard streams. A dynamically linked program's loader needs one of its own: under
# `ulimit -n 3` it finds one only if a standard stream is closed. Sanitizer runtimes need
# more of their own (without them they hang or misreport), so their builds skip this.
if ! $sanitized; then
    for limit in "3 <&-" "4"; do
        read -r n closed <<<"$limit"
        fresh
        expect "checker, ulimit -n $n" 1 "" $'dovu.inp: cannot open: Too many open files\n' \
            "ulimit -n $n; \"\$checker\" $closed"
    done
    fresh
    expect "checker, ulimit -n 5" 0 "$ok_checker" "" 'ulimit -n 5; "$checker"'

    for limit in "3 in <&-" "4 in" "5 ans"; do
        read -r n file closed <<<"$limit"
        fresh
        expect "testlib, ulimit -n $n" 3 "" "FAIL cannot open $file: Too many open files"$'\n' \
            "ulimit -n $n; \"\$testlib\" in out ans $closed"
        fresh
        expect "cms, ulimit -n $n" 1 "" "cannot open $file: Too many open files"$'\n' \
            "ulimit -n $n; \"\$cms\" in ans out $closed"
    done
    fresh
    expect "testlib, ulimit -n 6" 0 "" "" 'ulimit -n 6; "$testlib" in out ans result'
    expect_file "testlib, ulimit -n 6" result "$ok_testlib"
    fresh
    expect "cms, ulimit -n 6" 0 $'1.0\n' "$ok_cms" 'ulimit -n 6; "$cms" in ans out'

    fresh
    expect "icpc, ulimit -n 4" 1 "" "" 'ulimit -n 4; "$icpc" in ans feedback <out'
    expect_file "icpc, ulimit -n 4" feedback/judgemessage.txt \
        $'cannot open ans: Too many open files\n'
    fresh
    expect "icpc, ulimit -n 5" 42 "" "" 'ulimit -n 5; "$icpc" in ans feedback <out'

    # However few, a right answer is accepted or the judge fails: never charged.
    # RUN|ACCEPTED|FAILED, the exit statuses.
    for run in '"$checker"|0|1' '"$testlib" in out ans|0|3' '"$testlib" in ans ans|0|3' \
        '"$cms" in ans out|0|1' '"$cms" in ans ans|0|1' '"$icpc" in ans feedback <out|42|1'; do
        IFS='|' read -r snippet accepted failed <<<"$run"
        for n in 3 4 5 6 7 8; do
            fresh
            (eval "ulimit -n $n; $snippet") </dev/null >"$work/stdout" 2>"$work/stderr"
            got=$?
            if [[ $got == "$failed" ]]; then
                continue
            fi
            [[ $got == "$accepted" ]] || fail "$snippet, ulimit -n $n" "exit status $got"
            ! grep -q 'No output\|0\.0\|cannot be read' "$work/stdout" "$work/stderr" ||
                fail "$snippet, ulimit -n $n" "charged: $(cat "$work/stdout" "$work/stderr")"
        done
        [[ $got == "$accepted" ]] || fail "$snippet, ulimit -n 8" "not accepted"
    done
fi

cd /
if ((failures > 0)); then
    echo "$failures failed"
    exit 1
fi
echo "all passed"
