@echo off
rem SmsDock against the demo site on this computer: starts smsdock-demo-site.exe, opens
rem smsdock.exe on it and stops the demo site when the window closes. Nothing reads the real
rem sites. Options for the demo site may follow, for instance --late-code 30 (a new code
rem reaches a number 30 seconds after its messages were first read); see
rem smsdock-demo-site.exe --help.
setlocal
cd /d "%~dp0"
if not exist smsdock.exe goto without_window

smsdock-demo-site.exe %* --run smsdock.exe
set status=%errorlevel%
rem What went wrong stays on the screen until read.
if not "%status%"=="0" pause
exit /b %status%

:without_window
echo smsdock.exe is not in this folder: the demo's numbers, read by smsdock-cli.exe instead.
smsdock-demo-site.exe --quiet %* --run smsdock-cli.exe numbers
set status=%errorlevel%
pause
exit /b %status%
