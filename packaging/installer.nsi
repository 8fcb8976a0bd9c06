; The per-user installer. CMakeLists.txt defines PRODUCT, MAKER, VERSION, PROGRAM, ICON, OUTPUT and perhaps LOADER.
Target amd64-unicode
SetCompressor /SOLID lzma
RequestExecutionLevel user
ManifestDPIAware true

!include LogicLib.nsh
!include MUI2.nsh

!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\${PRODUCT}"
!define RUN_KEY "Software\Microsoft\Windows\CurrentVersion\Run"
!define ENDSESSION_CLOSEAPP 1

Name "${PRODUCT}"
OutFile "${OUTPUT}"
BrandingText "${PRODUCT} ${VERSION}"
InstallDir "$LOCALAPPDATA\Programs\${PRODUCT}"
InstallDirRegKey HKCU "${UNINSTALL_KEY}" InstallLocation

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!define MUI_FINISHPAGE_RUN "$INSTDIR\orvane.exe"
!define MUI_UNCONFIRMPAGE_TEXT_TOP "${PRODUCT} sẽ được gỡ khỏi máy tính. Sự kiện, ghi chú và các bản sao lưu của bạn vẫn được giữ lại."
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE Vietnamese

VIProductVersion "${VERSION}.0"
VIAddVersionKey /LANG=${LANG_VIETNAMESE} CompanyName "${MAKER}"
VIAddVersionKey /LANG=${LANG_VIETNAMESE} FileDescription "Trình cài đặt ${PRODUCT}"
VIAddVersionKey /LANG=${LANG_VIETNAMESE} FileVersion "${VERSION}"
VIAddVersionKey /LANG=${LANG_VIETNAMESE} LegalCopyright "© ${MAKER}"
VIAddVersionKey /LANG=${LANG_VIETNAMESE} ProductName "${PRODUCT}"
VIAddVersionKey /LANG=${LANG_VIETNAMESE} ProductVersion "${VERSION}"

; Ends a running program as a log-off does, so that it stores everything, and removes its file once that is free.
!macro RemoveProgram
  ${Do}
    FindWindow $0 "OrvaneEventLoop"
    ${If} $0 P<> 0
      SendMessage $0 ${WM_ENDSESSION} 1 ${ENDSESSION_CLOSEAPP} /TIMEOUT=15000
    ${EndIf}
    ${For} $1 1 150
      Delete "$INSTDIR\orvane.exe"
      ${IfNot} ${FileExists} "$INSTDIR\orvane.exe"
        ${ExitDo}
      ${EndIf}
      Sleep 100
    ${Next}
    ${If} ${Cmd} `MessageBox MB_RETRYCANCEL|MB_ICONEXCLAMATION "${PRODUCT} vẫn đang chạy. Hãy thoát ứng dụng rồi thử lại." /SD IDCANCEL IDCANCEL`
      Abort
    ${EndIf}
  ${Loop}
!macroend

Section
  !insertmacro RemoveProgram
  SetOutPath "$INSTDIR"
  File /oname=orvane.exe "${PROGRAM}"
  !ifdef LOADER
    File /oname=WebView2Loader.dll "${LOADER}"
  !endif
  WriteUninstaller "$INSTDIR\uninstall.exe"
  CreateShortcut "$SMPROGRAMS\${PRODUCT}.lnk" "$INSTDIR\orvane.exe"

  WriteRegStr HKCU "${UNINSTALL_KEY}" DisplayName "${PRODUCT}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" DisplayVersion "${VERSION}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" DisplayIcon "$INSTDIR\orvane.exe"
  WriteRegStr HKCU "${UNINSTALL_KEY}" Publisher "${MAKER}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" InstallLocation "$INSTDIR"
  WriteRegStr HKCU "${UNINSTALL_KEY}" UninstallString '"$INSTDIR\uninstall.exe"'
  WriteRegStr HKCU "${UNINSTALL_KEY}" QuietUninstallString '"$INSTDIR\uninstall.exe" /S'
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" NoModify 1
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" NoRepair 1
  SectionGetSize 0 $0
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" EstimatedSize $0
SectionEnd

; Removes only what was installed, by name: the user may have chosen a folder that holds other things.
Section Uninstall
  !insertmacro RemoveProgram
  Delete "$INSTDIR\WebView2Loader.dll"
  Delete "$INSTDIR\uninstall.exe"
  RMDir "$INSTDIR"
  Delete "$SMPROGRAMS\${PRODUCT}.lnk"
  DeleteRegValue HKCU "${RUN_KEY}" Orvane
  DeleteRegKey HKCU "${UNINSTALL_KEY}"
SectionEnd
