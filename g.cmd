set breakpoint pending on
break QStandardPaths::locate
commands
silent
printf "loc=%d\n", $rsi
set $p = *(unsigned short**)($rdx+8)
set $n = *(long*)($rdx+16)
set $i = 0
while $i < $n
printf "%c", $p[$i]
set $i = $i + 1
end
printf "\n"
bt 3
c
end
run
