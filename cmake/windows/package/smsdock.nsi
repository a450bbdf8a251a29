; The SmsDock installer: for the current user, without administrator rights, into the user's
; local application data; a Start-menu folder; an uninstaller registered for the user (Settings
; > Apps). /S installs silently into the default folder, uninstall.exe /S removes it silently.
;
; cmake/windows/package.sh makes it with makensis and defines:
;   VERSION   the version, "1.8"
;   STAGE     the folder holding the files to install, those of the portable zip
;   FILES     an include file with the macros InstallFiles and DeleteFiles for them
;   ICON      the icon of the installer and the uninstaller
;   SIZE_KB   the installed size, for the list of installed programs
;   OUTFILE   the installer to write
;   WINDOW    defined when smsdock.exe is among the files

; A 64-bit installer for a 64-bit program (Unicode, like every amd64 one).
Target amd64-unicode
SetCompressor /SOLID lzma
RequestExecutionLevel user
ManifestDPIAware true

!include "MUI2.nsh"
!include "${FILES}"

!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\SmsDock"
!define MENU_FOLDER "$SMPROGRAMS\SmsDock"

Name "SmsDock (短信码头)"
OutFile "${OUTFILE}"
InstallDir "$LOCALAPPDATA\Programs\SmsDock"
InstallDirRegKey HKCU "${UNINSTALL_KEY}" "InstallLocation"
ShowInstDetails nevershow
ShowUninstDetails nevershow

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!define MUI_ABORTWARNING

!insertmacro MUI_PAGE_LICENSE "${STAGE}/LICENSE.txt"
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!ifdef WINDOW
    !define MUI_FINISHPAGE_RUN "$INSTDIR\smsdock.exe"
!endif
!insertmacro MUI_PAGE_FINISH

!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES

; The first is taken where Windows speaks neither.
!insertmacro MUI_LANGUAGE "English"
!insertmacro MUI_LANGUAGE "SimpChinese"

VIProductVersion "${VERSION}.0.0"
VIAddVersionKey /LANG=${LANG_ENGLISH} "ProductName" "SmsDock"
VIAddVersionKey /LANG=${LANG_ENGLISH} "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=${LANG_ENGLISH} "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=${LANG_ENGLISH} "FileDescription" "SmsDock ${VERSION} setup"
VIAddVersionKey /LANG=${LANG_ENGLISH} "CompanyName" "The SmsDock developers"
VIAddVersionKey /LANG=${LANG_ENGLISH} "LegalCopyright" "Copyright (c) The SmsDock developers"

Function .onInit
    SetShellVarContext current
FunctionEnd

Function un.onInit
    SetShellVarContext current
FunctionEnd

Section "SmsDock"
    SectionIn RO
    SetOutPath "$INSTDIR"
    !insertmacro InstallFiles
    WriteUninstaller "$INSTDIR\uninstall.exe"

    CreateDirectory "${MENU_FOLDER}"
    !ifdef WINDOW
        CreateShortcut "${MENU_FOLDER}\SmsDock.lnk" "$INSTDIR\smsdock.exe"
    !endif
    CreateShortcut "${MENU_FOLDER}\SmsDock 试用演示.lnk" "$INSTDIR\试用演示.bat" "" \
        "$INSTDIR\smsdock-demo-site.exe"

    WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayName" "SmsDock (短信码头)"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "Publisher" "The SmsDock developers"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\uninstall.exe"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
    WriteRegStr HKCU "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
    WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoModify" 1
    WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoRepair" 1
    WriteRegDWORD HKCU "${UNINSTALL_KEY}" "EstimatedSize" ${SIZE_KB}
SectionEnd

; Only what the installer put there: a folder the user chose keeps whatever else it holds.
Section "Uninstall"
    !insertmacro DeleteFiles
    Delete "$INSTDIR\uninstall.exe"
    RMDir "$INSTDIR"

    Delete "${MENU_FOLDER}\SmsDock.lnk"
    Delete "${MENU_FOLDER}\SmsDock 试用演示.lnk"
    RMDir "${MENU_FOLDER}"

    DeleteRegKey HKCU "${UNINSTALL_KEY}"
SectionEnd
