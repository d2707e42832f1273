; The Windows installer of Tickora, built by scripts/package-windows.sh with makensis, which
; defines VERSION (four numbers), EXE (the Release tickora.exe), ICON and OUTFILE.
;
; A per-user install without administrator rights into %LOCALAPPDATA%\Programs\Tickora: the
; program, a Start-menu shortcut, the entry under "Apps" in the user's Uninstall key and, when
; chosen (or with /AUTOSTART on the command line), the same "start with Windows" value that the
; options dialog writes. The uninstaller removes all of that and never touches the settings in
; Documents\Velmora\Tickora.ini. Texts in Simplified Chinese, English on other systems.

Unicode true
Target amd64-unicode
SetCompressor /SOLID lzma
RequestExecutionLevel user
ManifestDPIAware true

!include MUI2.nsh
!include FileFunc.nsh
!include LogicLib.nsh
!include Sections.nsh

!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Tickora"
; The options dialog's "开机后自动运行": value Tickora = the quoted path of tickora.exe
; (platform/autostart_win.cpp).
!define RUN_KEY "Software\Microsoft\Windows\CurrentVersion\Run"
!define RUN_VALUE "Tickora"

Name "Tickora ${VERSION}"
OutFile "${OUTFILE}"
InstallDir "$LOCALAPPDATA\Programs\Tickora"
InstallDirRegKey HKCU "${UNINSTALL_KEY}" "InstallLocation"
BrandingText "Tickora ${VERSION}"

VIProductVersion "${VERSION}"
VIFileVersion "${VERSION}"
VIAddVersionKey /LANG=0 "ProductName" "Tickora"
VIAddVersionKey /LANG=0 "CompanyName" "Velmora"
VIAddVersionKey /LANG=0 "FileDescription" "Tickora Setup"
VIAddVersionKey /LANG=0 "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=0 "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=0 "LegalCopyright" "Copyright (C) 2026 Velmora"

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!define MUI_ABORTWARNING
!define MUI_COMPONENTSPAGE_NODESC
!define MUI_FINISHPAGE_RUN "$INSTDIR\tickora.exe"

!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_COMPONENTS
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES

; The first language is the one used when the system's language has no texts here.
!insertmacro MUI_LANGUAGE "English"
!insertmacro MUI_LANGUAGE "SimpChinese"

LangString SectionProgram ${LANG_ENGLISH} "Tickora (program and Start-menu shortcut)"
LangString SectionProgram ${LANG_SIMPCHINESE} "Tickora（程序和开始菜单快捷方式）"
LangString SectionAutoStart ${LANG_ENGLISH} "Start with Windows"
LangString SectionAutoStart ${LANG_SIMPCHINESE} "开机后自动运行"

Section "$(SectionProgram)" SecProgram
    SectionIn RO
    SetOutPath "$INSTDIR"
    File "/oname=tickora.exe" "${EXE}"
    WriteUninstaller "$INSTDIR\uninstall.exe"
    CreateShortCut "$SMPROGRAMS\Tickora.lnk" "$INSTDIR\tickora.exe"

    WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayName" "Tickora"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "Publisher" "Velmora"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\tickora.exe,0"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
    WriteRegStr HKCU "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
    WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoModify" 1
    WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoRepair" 1
    ${GetSize} "$INSTDIR" "/S=0K" $0 $1 $2
    WriteRegDWORD HKCU "${UNINSTALL_KEY}" "EstimatedSize" $0
SectionEnd

; Off unless chosen; left unchosen, a value the options dialog wrote earlier stays.
Section /o "$(SectionAutoStart)" SecAutoStart
    WriteRegStr HKCU "${RUN_KEY}" "${RUN_VALUE}" '"$INSTDIR\tickora.exe"'
SectionEnd

Function .onInit
    ${GetParameters} $0
    ClearErrors
    ${GetOptions} $0 "/AUTOSTART" $1
    ${IfNot} ${Errors}
        !insertmacro SelectSection ${SecAutoStart}
    ${EndIf}
FunctionEnd

; Only what the installer made: a Tickora.ini the user put beside the program keeps the folder,
; and the settings in Documents\Velmora are the user's.
Section "Uninstall"
    Delete "$INSTDIR\tickora.exe"
    Delete "$INSTDIR\uninstall.exe"
    RMDir "$INSTDIR"
    Delete "$SMPROGRAMS\Tickora.lnk"
    DeleteRegValue HKCU "${RUN_KEY}" "${RUN_VALUE}"
    DeleteRegKey HKCU "${UNINSTALL_KEY}"
SectionEnd
