object FormMain: TFormMain
  Left = 413
  Top = 102
  Width = 640
  Height = 480
  Caption = 'Quib'
  Color = clBtnFace
  Font.Color = clWindowText
  Font.Height = -10
  Font.Name = 'MS Sans Serif'
  Font.Style = []
  Menu = MainMenu
  OldCreateOrder = True
  ShowHint = True
  PixelsPerInch = 96
  TextHeight = 13
  OnCreate = QuibCreate
  OnClose = QuibClose
  OnResize = FormResize
  object paCommand: TPanel
    Left = 0
    Top = 0
    Width = 129
    Height = 415
    Align = alLeft
    TabOrder = 0
    object shExplorer: TShape
      Left = 1
      Top = 1
      Width = 127
      Height = 49
      Align = alTop
      Brush.Color = clOlive
      Pen.Color = clYellow
    end
    object laNuvShadow: TLabel
      Left = 44
      Top = 6
      Width = 41
      Height = 39
      Caption = 'Nv'
      Font.Charset = SYMBOL_CHARSET
      Font.Color = clBlack
      Font.Height = -32
      Font.Name = 'Symbol'
      Font.Style = []
      ParentFont = False
      Transparent = True
    end
    object laNuv: TLabel
      Left = 42
      Top = 4
      Width = 41
      Height = 39
      Hint = 'Click for Explorer'
      Caption = 'Nv'
      Font.Charset = SYMBOL_CHARSET
      Font.Color = clYellow
      Font.Height = -32
      Font.Name = 'Symbol'
      Font.Style = []
      ParentFont = False
      Transparent = True
      OnMouseUp = laNuvMouseUp
    end
    object grCommand: TGroupBox
      Left = 1
      Top = 50
      Width = 127
      Height = 364
      Align = alClient
      Caption = 'Command'
      TabOrder = 0
      object raCommandAddFile: TRadioButton
        Left = 8
        Top = 16
        Width = 113
        Height = 17
        Hint = 'Single click to view command line, Double click to execute'
        Caption = 'Add Files'
        Checked = True
        Enabled = False
        TabOrder = 0
        OnClick = CommandClick
        OnDblClick = buGoClick
      end
      object raCommandAddChapter: TRadioButton
        Left = 8
        Top = 33
        Width = 113
        Height = 17
        Hint = 'Single click to view command line, Double click to execute'
        Caption = 'Add Chapter'
        Enabled = False
        TabOrder = 1
        OnClick = CommandClick
        OnDblClick = buGoClick
      end
      object raCommandComment: TRadioButton
        Left = 8
        Top = 50
        Width = 113
        Height = 17
        Hint = 'Single click to view command line, Double click to execute'
        Caption = 'Comment Archive'
        Enabled = False
        TabOrder = 2
        OnClick = CommandClick
        OnDblClick = buGoClick
      end
      object raCommandDeleteFile: TRadioButton
        Left = 8
        Top = 67
        Width = 113
        Height = 17
        Hint = 'Single click to view command line, Double click to execute'
        Caption = 'Delete Files'
        Enabled = False
        TabOrder = 3
        OnClick = CommandClick
        OnDblClick = buGoClick
      end
      object raCommandDeleteAll: TRadioButton
        Left = 8
        Top = 84
        Width = 113
        Height = 17
        Hint = 'Single click to view command line, Double click to execute'
        Caption = 'Delete All Files'
        Enabled = False
        TabOrder = 4
        OnClick = CommandClick
        OnDblClick = buGoClick
      end
      object raCommandDeleteChapter: TRadioButton
        Left = 8
        Top = 101
        Width = 113
        Height = 17
        Hint = 'Single click to view command line, Double click to execute'
        Caption = 'Delete Chapters'
        Enabled = False
        TabOrder = 5
        OnClick = CommandClick
        OnDblClick = buGoClick
      end
      object raCommandExtract: TRadioButton
        Left = 8
        Top = 118
        Width = 113
        Height = 17
        Hint = 'Single click to view command line, Double click to execute'
        Caption = 'Extract Files'
        Enabled = False
        TabOrder = 6
        OnClick = CommandClick
        OnDblClick = buGoClick
      end
      object raCommandFreshen: TRadioButton
        Left = 8
        Top = 135
        Width = 113
        Height = 17
        Hint = 'Single click to view command line, Double click to execute'
        Caption = 'Freshen Files'
        Enabled = False
        TabOrder = 7
        OnClick = CommandClick
        OnDblClick = buGoClick
      end
      object raCommandListContent: TRadioButton
        Left = 8
        Top = 152
        Width = 113
        Height = 17
        Hint = 'Single click to view command line, Double click to execute'
        Caption = 'List Contents'
        Enabled = False
        TabOrder = 8
        OnClick = CommandClick
        OnDblClick = buGoClick
      end
      object raCommandListChapter: TRadioButton
        Left = 8
        Top = 169
        Width = 113
        Height = 17
        Hint = 'Single click to view command line, Double click to execute'
        Caption = 'List Chapters'
        Enabled = False
        TabOrder = 9
        OnClick = CommandClick
        OnDblClick = buGoClick
      end
      object raCommandListShort: TRadioButton
        Left = 8
        Top = 186
        Width = 113
        Height = 17
        Hint = 'Single click to view command line, Double click to execute'
        Caption = 'List Short Contents'
        Enabled = False
        TabOrder = 10
        OnClick = CommandClick
        OnDblClick = buGoClick
      end
      object raCommandListTechnical: TRadioButton
        Left = 8
        Top = 203
        Width = 113
        Height = 17
        Hint = 'Single click to view command line, Double click to execute'
        Caption = 'List Technical'
        Enabled = False
        TabOrder = 11
        OnClick = CommandClick
        OnDblClick = buGoClick
      end
      object raCommandMove: TRadioButton
        Left = 8
        Top = 220
        Width = 113
        Height = 17
        Hint = 'Single click to view command line, Double click to execute'
        Caption = 'Move Files'
        Enabled = False
        TabOrder = 12
        OnClick = CommandClick
        OnDblClick = buGoClick
      end
      object raCommandRecover: TRadioButton
        Left = 8
        Top = 237
        Width = 113
        Height = 17
        Hint = 'Single click to view command line, Double click to execute'
        Caption = 'Recover Header'
        Enabled = False
        TabOrder = 13
        OnClick = CommandClick
        OnDblClick = buGoClick
      end
      object raCommandScan: TRadioButton
        Left = 8
        Top = 254
        Width = 113
        Height = 17
        Hint = 'Single click to view command line, Double click to execute'
        Caption = 'Scan Locked Files'
        Enabled = False
        TabOrder = 14
        OnClick = CommandClick
        OnDblClick = buGoClick
      end
      object raCommandIntegrity: TRadioButton
        Left = 8
        Top = 271
        Width = 113
        Height = 17
        Hint = 'Single click to view command line, Double click to execute'
        Caption = 'Test Integrity'
        Enabled = False
        TabOrder = 15
        OnClick = CommandClick
        OnDblClick = buGoClick
      end
      object raCommandUpdate: TRadioButton
        Left = 8
        Top = 288
        Width = 113
        Height = 17
        Hint = 'Single click to view command line, Double click to execute'
        Caption = 'Update Files'
        Enabled = False
        TabOrder = 16
        OnClick = CommandClick
        OnDblClick = buGoClick
      end
      object raCommandVerbose: TRadioButton
        Left = 8
        Top = 305
        Width = 113
        Height = 17
        Hint = 'Single click to view command line, Double click to execute'
        Caption = 'Verbose Listing'
        Enabled = False
        TabOrder = 17
        OnClick = CommandClick
        OnDblClick = buGoClick
      end
      object raCommandFull: TRadioButton
        Left = 8
        Top = 322
        Width = 113
        Height = 17
        Hint = 'Single click to view command line, Double click to execute'
        Caption = 'Extract Full Path'
        Enabled = False
        TabOrder = 18
        OnClick = CommandClick
        OnDblClick = buGoClick
      end
      object raCommandCopy: TRadioButton
        Left = 8
        Top = 339
        Width = 113
        Height = 17
        Hint = 'Single click to view command line, Double click to execute'
        Caption = 'Copy Archive'
        Enabled = False
        TabOrder = 19
        OnClick = CommandClick
        OnDblClick = buGoClick
      end
    end
  end
  object book: TPageControl
    Left = 129
    Top = 0
    Width = 503
    Height = 415
    ActivePage = taView
    Align = alClient
    TabOrder = 1
    OnChange = bookChange
    object taView: TTabSheet
      Caption = 'View'
      object grArchive: TGroupBox
        Left = 0
        Top = 0
        Width = 495
        Height = 49
        Align = alTop
        Caption = '&Archive Name'
        TabOrder = 0
        object edArchive: TEdit
          Left = 8
          Top = 18
          Width = 479
          Height = 21
          Hint = 'Enter an archive name, or double click for the Open dialog'
          TabOrder = 0
          OnChange = edArchiveChange
          OnDblClick = edArchiveDblClick
          OnExit = edArchiveChange
          OnKeyPress = edArchiveKeyPress
          OnKeyUp = edArchiveKeyUp
        end
      end
      object grChapter: TGroupBox
        Left = 0
        Top = 49
        Width = 495
        Height = 96
        Align = alTop
        Caption = 'Chapter Details'
        TabOrder = 1
        object stChapter: TStringGrid
          Left = 2
          Top = 15
          Width = 491
          Height = 79
          Align = alClient
          ColCount = 4
          DefaultColWidth = 90
          DefaultRowHeight = 20
          FixedCols = 0
          RowCount = 2
          Options = [goFixedVertLine, goFixedHorzLine, goVertLine, goHorzLine, goRowSizing, goColSizing, goRowSelect]
          PopupMenu = PopupChapter
          TabOrder = 0
          OnClick = stChapterClick
        end
      end
      object spChapter: TSplitter
        Left = 0
        Top = 145
        Width = 495
        Height = 3
        Cursor = crVSplit
        Align = alTop
      end
      object grFile: TGroupBox
        Left = 0
        Top = 148
        Width = 495
        Height = 237
        Align = alClient
        Caption = 'File Details (0 files - 0 bytes)'
        TabOrder = 2
        object paHeader: TPanel
          Left = 2
          Top = 15
          Width = 491
          Height = 24
          Align = alTop
          BevelOuter = bvNone
          BorderStyle = bsSingle
          TabOrder = 0
          object hcFile: THeaderControl
            Left = 0
            Top = 0
            Width = 637
            Height = 20
            Align = alNone
            Sections = <
              item
                Text = 'Filename'
                Width = 91
              end
              item
                Text = 'Size'
                Width = 91
              end
              item
                Text = 'Flags'
                Width = 91
              end
              item
                Text = 'Modified'
                Width = 91
              end
              item
                Text = 'Created'
                Width = 91
              end
              item
                Text = 'Accessed'
                Width = 91
              end
              item
                Text = 'Chapter'
                Width = 91
              end>
            OnSectionClick = hcFileSectionClick
            OnSectionResize = hcFileSectionResize
          end
        end
        object Splitter1: TSplitter
          Left = 2
          Top = 39
          Width = 491
          Height = 3
          Cursor = crVSplit
          Align = alTop
          MinSize = 20
          ResizeStyle = rsUpdate
          OnMoved = Splitter1Moved
        end
        object stFile: TStringGrid
          Left = 2
          Top = 42
          Width = 491
          Height = 193
          Hint = 'Click a column to sort the file details. Sorting will be according to the sort selection.'
          Align = alClient
          ColCount = 7
          DefaultColWidth = 90
          DefaultRowHeight = 20
          FixedCols = 0
          FixedRows = 0
          RowCount = 1
          Options = [goFixedVertLine, goFixedHorzLine, goVertLine, goHorzLine, goRowSelect]
          PopupMenu = PopupFile
          TabOrder = 1
          OnDblClick = FileOpenClick
          OnTopLeftChanged = stFileTopLeftChanged
        end
      end
    end
    object taSelect: TTabSheet
      Caption = 'Selection'
      object paSource: TPanel
        Left = 0
        Top = 0
        Width = 153
        Height = 385
        Align = alLeft
        BevelOuter = bvNone
        TabOrder = 0
        object paDrive: TPanel
          Left = 0
          Top = 0
          Width = 153
          Height = 81
          Align = alTop
          BevelOuter = bvNone
          TabOrder = 0
          object laSource: TLabel
            Left = 0
            Top = 0
            Width = 153
            Height = 25
            Alignment = taCenter
            AutoSize = False
            Caption = 'Source / Destination'
            Align = alTop
            Font.Color = clWindowText
            Font.Height = -10
            Font.Name = 'MS Sans Serif'
            Font.Style = [fsBold]
            ParentFont = False
          end
          object biFollow: TBitBtn
            Left = 0
            Top = 24
            Width = 153
            Height = 25
            Caption = 'Follow Archive'
            Kind = bkIgnore
            ModalResult = 0
            TabOrder = 0
            OnClick = biFollowClick
          end
          object Drive: TDriveComboBox
            Left = 0
            Top = 56
            Width = 153
            Height = 19
            TabOrder = 1
            OnChange = DriveChange
          end
        end
        object Directory: TDirectoryListBox
          Left = 0
          Top = 81
          Width = 153
          Height = 304
          Align = alClient
          ItemHeight = 16
          TabOrder = 1
          OnChange = DirectoryChange
        end
      end
      object spFile: TSplitter
        Left = 153
        Top = 0
        Width = 3
        Height = 385
        Align = alLeft
        OnMoved = FormResize
      end
      object Panel6: TPanel
        Left = 156
        Top = 0
        Width = 339
        Height = 385
        Align = alClient
        BevelOuter = bvNone
        TabOrder = 1
        object grContent: TGroupBox
          Left = 0
          Top = 0
          Width = 339
          Height = 105
          Align = alTop
          Caption = 'Archive Contents'
          Font.Color = clWindowText
          Font.Height = -10
          Font.Name = 'MS Sans Serif'
          Font.Style = [fsBold]
          ParentFont = False
          TabOrder = 0
          object raContentMask: TRadioButton
            Left = 8
            Top = 16
            Width = 97
            Height = 17
            Caption = 'File &Masks'
            Checked = True
            Font.Color = clWindowText
            Font.Height = -10
            Font.Name = 'MS Sans Serif'
            Font.Style = []
            ParentFont = False
            TabOrder = 2
            OnClick = HandleContent
          end
          object chContentDynamic: TCheckBox
            Left = 112
            Top = 16
            Width = 113
            Height = 17
            Caption = '&Dynamic Update'
            Checked = True
            Font.Color = clWindowText
            Font.Height = -10
            Font.Name = 'MS Sans Serif'
            Font.Style = []
            ParentFont = False
            TabOrder = 5
            OnClick = chContentDynamicClick
          end
          object edContentMask: TEdit
            Left = 16
            Top = 34
            Width = 307
            Height = 21
            Font.Color = clWindowText
            Font.Height = -10
            Font.Name = 'MS Sans Serif'
            Font.Style = []
            ParentFont = False
            TabOrder = 0
            OnChange = ChangeContent
            OnKeyUp = edContentMaskKeyUp
          end
          object raContentList: TRadioButton
            Left = 8
            Top = 58
            Width = 97
            Height = 17
            Caption = '&List File'
            Font.Color = clWindowText
            Font.Height = -10
            Font.Name = 'MS Sans Serif'
            Font.Style = []
            ParentFont = False
            TabOrder = 1
            OnClick = HandleContent
          end
          object chContentUpdate: TCheckBox
            Left = 112
            Top = 58
            Width = 210
            Height = 17
            Caption = '&Update List File before archiving'
            Enabled = False
            Font.Color = clWindowText
            Font.Height = -10
            Font.Name = 'MS Sans Serif'
            Font.Style = []
            ParentFont = False
            TabOrder = 3
          end
          object edContentList: TEdit
            Left = 16
            Top = 76
            Width = 307
            Height = 21
            Color = clSilver
            Font.Color = clWindowText
            Font.Height = -10
            Font.Name = 'MS Sans Serif'
            Font.Style = []
            ParentFont = False
            TabOrder = 4
            OnDblClick = edContentListDblClick
            OnKeyUp = edContentListKeyUp
          end
        end
        object grFileList: TGroupBox
          Left = 0
          Top = 105
          Width = 339
          Height = 280
          Align = alClient
          Caption = '  File Selection (0 files in this directory)'
          Font.Color = clWindowText
          Font.Height = -10
          Font.Name = 'MS Sans Serif'
          Font.Style = [fsBold]
          ParentFont = False
          TabOrder = 1
          object FileList: TFileListBox
            Left = 2
            Top = 15
            Width = 335
            Height = 263
            Align = alClient
            FileType = [ftReadOnly, ftHidden, ftSystem, ftArchive, ftNormal]
            ItemHeight = 13
            Mask = '*'
            MultiSelect = True
            Font.Color = clWindowText
            Font.Height = -10
            Font.Name = 'MS Sans Serif'
            Font.Style = []
            ParentFont = False
            TabOrder = 0
            OnChange = FileListChange
            OnClick = FileSelect
          end
        end
      end
    end
    object taConfig: TTabSheet
      Caption = 'Config'
      object grColour: TGroupBox
        Left = 0
        Top = 0
        Width = 165
        Height = 174
        Align = alLeft
        Caption = 'Colours'
        TabOrder = 0
        object chColour: TCheckBox
          Left = 8
          Top = 16
          Width = 150
          Height = 17
          Caption = 'Coloured &Output'
          Checked = True
          TabOrder = 0
          OnClick = chColourClick
        end
        object chColourHigh: TCheckBox
          Left = 8
          Top = 34
          Width = 150
          Height = 17
          Caption = 'High Intensity'
          TabOrder = 1
        end
        object laColourNormal: TLabel
          Left = 8
          Top = 58
          Width = 60
          Height = 13
          Caption = 'Normal'
        end
        object edColourNormal: TEdit
          Left = 72
          Top = 54
          Width = 85
          Height = 21
          Hint = 'Double click for Colour Dialog'
          Color = clSilver
          ReadOnly = True
          TabOrder = 2
          TabStop = False
          OnDblClick = edColourNormalDblClick
        end
        object laColourError: TLabel
          Left = 8
          Top = 81
          Width = 60
          Height = 13
          Caption = 'Error'
        end
        object edColourError: TEdit
          Left = 72
          Top = 77
          Width = 85
          Height = 21
          Hint = 'Double click for Colour Dialog'
          Color = clRed
          ReadOnly = True
          TabOrder = 3
          TabStop = False
          OnDblClick = edColourErrorDblClick
        end
        object laColourSignal: TLabel
          Left = 8
          Top = 104
          Width = 60
          Height = 13
          Caption = 'Signal'
        end
        object edColourSignal: TEdit
          Left = 72
          Top = 100
          Width = 85
          Height = 21
          Hint = 'Double click for Colour Dialog'
          ReadOnly = True
          TabOrder = 4
          TabStop = False
          OnDblClick = edColourSignalDblClick
        end
        object laColourComment: TLabel
          Left = 8
          Top = 127
          Width = 60
          Height = 13
          Caption = 'Comment'
        end
        object edColourComment: TEdit
          Left = 72
          Top = 123
          Width = 85
          Height = 21
          Hint = 'Double click for Colour Dialog'
          Color = clAqua
          ReadOnly = True
          TabOrder = 5
          TabStop = False
          OnDblClick = edColourCommentDblClick
        end
        object laColourHighlight: TLabel
          Left = 8
          Top = 150
          Width = 60
          Height = 13
          Caption = 'Highlight'
        end
        object edColourHighlight: TEdit
          Left = 72
          Top = 146
          Width = 85
          Height = 21
          Hint = 'Double click for Colour Dialog'
          Color = clGreen
          ReadOnly = True
          TabOrder = 6
          TabStop = False
          OnDblClick = edColourHighlightDblClick
        end
      end
      object grToggle: TGroupBox
        Left = 165
        Top = 0
        Width = 165
        Height = 174
        Align = alLeft
        Caption = 'Switches'
        TabOrder = 1
        object chInteractive: TCheckBox
          Left = 8
          Top = 16
          Width = 152
          Height = 17
          Caption = '&Interactive Error Handler'
          TabOrder = 0
        end
        object chHideMarked: TCheckBox
          Left = 8
          Top = 35
          Width = 152
          Height = 17
          Caption = '&Hide Marked Files'
          TabOrder = 1
        end
        object chANSIComment: TCheckBox
          Left = 8
          Top = 54
          Width = 152
          Height = 17
          Caption = 'ANSI &Comments'
          TabOrder = 2
        end
        object chStandardError: TCheckBox
          Left = 8
          Top = 73
          Width = 152
          Height = 17
          Caption = '&Errors to Standard Out'
          TabOrder = 3
        end
        object chFullPath: TCheckBox
          Left = 8
          Top = 92
          Width = 152
          Height = 17
          Caption = 'Store &Full Path'
          TabOrder = 4
        end
        object chSaveConfig: TCheckBox
          Left = 8
          Top = 111
          Width = 152
          Height = 17
          Caption = '&Use Configuration File'
          TabOrder = 5
        end
      end
      object paSwitch: TPanel
        Left = 330
        Top = 0
        Width = 165
        Height = 174
        Align = alClient
        BevelOuter = bvNone
        TabOrder = 2
        object grAccess: TGroupBox
          Left = 0
          Top = 0
          Width = 165
          Height = 87
          Align = alTop
          Caption = 'Default Access'
          TabOrder = 0
          object raDefaultAuthenticate: TRadioButton
            Left = 8
            Top = 20
            Width = 150
            Height = 17
            Caption = 'Authenticate'
            Checked = True
            TabOrder = 0
          end
          object raDefaultGost: TRadioButton
            Left = 8
            Top = 44
            Width = 150
            Height = 17
            Caption = 'GOST v1.01'
            TabOrder = 1
          end
        end
        object grMemory: TGroupBox
          Left = 0
          Top = 87
          Width = 165
          Height = 87
          Align = alClient
          Caption = 'Memory Usage'
          TabOrder = 1
          object chMemoryCheck: TCheckBox
            Left = 8
            Top = 18
            Width = 150
            Height = 17
            Caption = 'Check &Memory'
            Checked = True
            TabOrder = 0
          end
          object loMemoryFlat: TLEdit
            Left = 8
            Top = 42
            Width = 65
            Height = 21
            Font.Color = clNavy
            Font.Height = -10
            Font.Name = 'MS Sans Serif'
            Font.Style = []
            ParentFont = False
            TabOrder = 1
            Text = '4096'
            Value = 4096
            NegativeColor = clBlack
          end
          object spMemoryFlat: TUpDown
            Left = 73
            Top = 42
            Width = 16
            Height = 21
            Associate = loMemoryFlat
            Max = 10240
            Position = 4096
            TabOrder = 2
            Thousands = False
          end
        end
      end
      object grPath: TGroupBox
        Left = 0
        Top = 174
        Width = 495
        Height = 48
        Align = alBottom
        Caption = '&Path to Jar'
        TabOrder = 3
        object edPath: TEdit
          Left = 8
          Top = 18
          Width = 479
          Height = 21
          Hint = 'Enter Path or double click for Open Dialog'
          TabOrder = 0
          OnDblClick = edPathDblClick
        end
      end
      object grSwap: TGroupBox
        Left = 0
        Top = 222
        Width = 495
        Height = 48
        Align = alBottom
        Caption = '&Swap File Directory'
        TabOrder = 4
        object edSwap: TEdit
          Left = 8
          Top = 18
          Width = 479
          Height = 21
          Hint = 'Enter Path or double click for Open Dialog'
          TabOrder = 0
          OnDblClick = edSwapDblClick
        end
      end
      object grDetail: TGroupBox
        Left = 0
        Top = 270
        Width = 495
        Height = 115
        Align = alBottom
        Caption = 'Archive Details'
        TabOrder = 5
        object paDate: TPanel
          Left = 2
          Top = 15
          Width = 165
          Height = 98
          Align = alLeft
          BevelOuter = bvNone
          TabOrder = 0
          object laArchiveCreateDate: TLabel
            Left = 4
            Top = 6
            Width = 66
            Height = 13
            Caption = 'Create Date:'
          end
          object edArchiveCreateDate: TEdit
            Left = 72
            Top = 2
            Width = 93
            Height = 21
            ReadOnly = True
            TabOrder = 0
          end
          object laArchiveCreateTime: TLabel
            Left = 4
            Top = 30
            Width = 66
            Height = 13
            Caption = 'Create Time:'
          end
          object edArchiveCreateTime: TEdit
            Left = 72
            Top = 26
            Width = 93
            Height = 21
            ReadOnly = True
            TabOrder = 1
          end
          object laArchiveModifyDate: TLabel
            Left = 4
            Top = 54
            Width = 66
            Height = 13
            Caption = 'Modify Date:'
          end
          object edArchiveModifyDate: TEdit
            Left = 72
            Top = 50
            Width = 93
            Height = 21
            ReadOnly = True
            TabOrder = 2
          end
          object laArchiveModifyTime: TLabel
            Left = 4
            Top = 78
            Width = 66
            Height = 13
            Caption = 'Modify Time:'
          end
          object edArchiveModifyTime: TEdit
            Left = 72
            Top = 74
            Width = 93
            Height = 21
            ReadOnly = True
            TabOrder = 3
          end
        end
        object paVersion: TPanel
          Left = 167
          Top = 15
          Width = 165
          Height = 98
          Align = alLeft
          BevelOuter = bvNone
          TabOrder = 1
          object laArchiveCreate: TLabel
            Left = 4
            Top = 6
            Width = 50
            Height = 13
            Caption = 'Create:'
          end
          object edArchiveCreate: TEdit
            Left = 56
            Top = 2
            Width = 93
            Height = 21
            ReadOnly = True
            TabOrder = 0
          end
          object laArchiveUpdate: TLabel
            Left = 4
            Top = 30
            Width = 50
            Height = 13
            Caption = 'Update:'
          end
          object edArchiveUpdate: TEdit
            Left = 56
            Top = 26
            Width = 93
            Height = 21
            ReadOnly = True
            TabOrder = 1
          end
          object laArchiveExtract: TLabel
            Left = 4
            Top = 54
            Width = 50
            Height = 13
            Caption = 'Extract:'
          end
          object edArchiveExtract: TEdit
            Left = 56
            Top = 50
            Width = 93
            Height = 21
            ReadOnly = True
            TabOrder = 2
          end
          object laArchiveList: TLabel
            Left = 4
            Top = 78
            Width = 50
            Height = 13
            Caption = 'List:'
          end
          object edArchiveList: TEdit
            Left = 56
            Top = 74
            Width = 93
            Height = 21
            ReadOnly = True
            TabOrder = 3
          end
        end
        object paStat: TPanel
          Left = 332
          Top = 15
          Width = 161
          Height = 98
          Align = alClient
          BevelOuter = bvNone
          TabOrder = 2
          object laArchiveOldSize: TLabel
            Left = 4
            Top = 6
            Width = 58
            Height = 13
            Caption = 'Original (b):'
          end
          object edArchiveOldSize: TEdit
            Left = 64
            Top = 2
            Width = 93
            Height = 21
            ReadOnly = True
            TabOrder = 0
          end
          object laArchiveNewSize: TLabel
            Left = 4
            Top = 30
            Width = 58
            Height = 13
            Caption = 'Archived (b):'
          end
          object edArchiveNewSize: TEdit
            Left = 64
            Top = 26
            Width = 93
            Height = 21
            ReadOnly = True
            TabOrder = 1
          end
          object laArchiveRatio: TLabel
            Left = 4
            Top = 54
            Width = 58
            Height = 13
            Caption = 'Ratio:'
          end
          object edArchiveRatio: TEdit
            Left = 64
            Top = 50
            Width = 93
            Height = 21
            ReadOnly = True
            TabOrder = 2
          end
          object laArchiveFlag: TLabel
            Left = 4
            Top = 78
            Width = 58
            Height = 13
            Caption = 'Flags:'
          end
          object edArchiveFlag: TEdit
            Left = 64
            Top = 74
            Width = 93
            Height = 21
            ReadOnly = True
            TabOrder = 3
          end
        end
      end
    end
    object taBasic: TTabSheet
      Caption = 'Basic'
      object paSimple: TPanel
        Left = 0
        Top = 0
        Width = 165
        Height = 385
        Align = alLeft
        BevelOuter = bvNone
        TabOrder = 0
        object Panel10: TPanel
          Left = 0
          Top = 0
          Width = 165
          Height = 41
          Align = alTop
          TabOrder = 0
          object BitBtn1: TBitBtn
            Left = 8
            Top = 8
            Width = 70
            Height = 25
            Hint = 'Clear Basic,Medium and Advanced settings for this command'
            Caption = '&Clear'
            TabOrder = 0
            OnClick = buClearSwitchClick
          end
          object BitBtn2: TBitBtn
            Left = 84
            Top = 8
            Width = 73
            Height = 25
            Hint = 'Clear Basic,Medium and Advanced settings for all commands'
            Caption = 'Clear &All'
            TabOrder = 1
            OnClick = buClearAllSwitchClick
          end
        end
        object grSwitch: TGroupBox
          Left = 0
          Top = 41
          Width = 165
          Height = 344
          Align = alClient
          Caption = ' Simple Switches '
          TabOrder = 1
          object chSkip: TCheckBox
            Left = 8
            Top = 16
            Width = 150
            Height = 17
            Caption = 'Skip Envelope Test'
            TabOrder = 0
          end
          object chYes: TCheckBox
            Left = 8
            Top = 35
            Width = 150
            Height = 17
            Caption = 'Assume Yes'
            TabOrder = 1
          end
          object chRecurse: TCheckBox
            Left = 8
            Top = 54
            Width = 150
            Height = 17
            Caption = 'Recurse Subdirectories'
            TabOrder = 2
          end
          object chQuery: TCheckBox
            Left = 8
            Top = 73
            Width = 150
            Height = 17
            Caption = 'Query Each File'
            TabOrder = 3
          end
          object chNew: TCheckBox
            Left = 8
            Top = 92
            Width = 150
            Height = 17
            Caption = 'New Files Only'
            TabOrder = 4
          end
          object chIgnore: TCheckBox
            Left = 8
            Top = 111
            Width = 150
            Height = 17
            Caption = 'Ignore Read Only'
            TabOrder = 5
          end
          object chDelete: TCheckBox
            Left = 8
            Top = 130
            Width = 150
            Height = 17
            Caption = 'Query File Deletion'
            TabOrder = 6
          end
          object chWarn: TCheckBox
            Left = 8
            Top = 149
            Width = 150
            Height = 17
            Caption = 'Warn Unused Wildcards'
            TabOrder = 7
          end
          object chFull: TCheckBox
            Left = 8
            Top = 168
            Width = 150
            Height = 17
            Caption = 'Store Full Path'
            TabOrder = 8
          end
          object chBroken: TCheckBox
            Left = 8
            Top = 187
            Width = 150
            Height = 17
            Caption = 'Recover Broken Archive'
            TabOrder = 9
          end
          object chAdd: TCheckBox
            Left = 8
            Top = 206
            Width = 150
            Height = 17
            Caption = 'Add Recovery Records'
            TabOrder = 10
          end
          object chHide: TCheckBox
            Left = 8
            Top = 225
            Width = 150
            Height = 17
            Caption = 'Hide Archive Contents'
            TabOrder = 11
          end
          object chTranslate: TCheckBox
            Left = 8
            Top = 244
            Width = 150
            Height = 17
            Caption = 'Output Path Translation'
            TabOrder = 12
          end
          object chUse: TCheckBox
            Left = 8
            Top = 263
            Width = 150
            Height = 17
            Caption = 'Use Recovery Records'
            TabOrder = 13
          end
          object chEnvelope: TCheckBox
            Left = 8
            Top = 282
            Width = 150
            Height = 17
            Caption = 'Set Security Envelope'
            TabOrder = 14
          end
          object chTestTemporary: TCheckBox
            Left = 8
            Top = 301
            Width = 150
            Height = 17
            Caption = 'Test Temporary Archive'
            TabOrder = 15
          end
          object chSelfExtract: TCheckBox
            Left = 8
            Top = 320
            Width = 150
            Height = 17
            Caption = 'Create Self Extractor'
            Enabled = False
            TabOrder = 16
          end
        end
      end
      object paAttribute: TPanel
        Left = 165
        Top = 0
        Width = 165
        Height = 385
        Align = alLeft
        BevelOuter = bvNone
        TabOrder = 1
        object paHidden: TPanel
          Left = 0
          Top = 0
          Width = 165
          Height = 77
          Align = alClient
          TabOrder = 0
          object chHidden: TCheckBox
            Left = 8
            Top = 8
            Width = 145
            Height = 17
            Caption = 'Hidden Bit'
            TabOrder = 0
            OnClick = chHiddenClick
          end
          object raHiddenSet: TRadioButton
            Left = 24
            Top = 28
            Width = 125
            Height = 17
            Caption = 'Set'
            Enabled = False
            TabOrder = 1
          end
          object raHiddenClear: TRadioButton
            Left = 24
            Top = 48
            Width = 125
            Height = 17
            Caption = 'Clear'
            Enabled = False
            TabOrder = 2
          end
        end
        object paDirectory: TPanel
          Left = 0
          Top = 77
          Width = 165
          Height = 77
          Align = alBottom
          TabOrder = 1
          object chDirectory: TCheckBox
            Left = 8
            Top = 8
            Width = 145
            Height = 17
            Caption = 'Directory Bit'
            TabOrder = 0
            OnClick = chDirectoryClick
          end
          object raDirectorySet: TRadioButton
            Left = 24
            Top = 28
            Width = 125
            Height = 17
            Caption = 'Set'
            Enabled = False
            TabOrder = 1
          end
          object raDirectoryClear: TRadioButton
            Left = 24
            Top = 48
            Width = 125
            Height = 17
            Caption = 'Clear'
            Enabled = False
            TabOrder = 2
          end
        end
        object paRead: TPanel
          Left = 0
          Top = 154
          Width = 165
          Height = 77
          Align = alBottom
          TabOrder = 2
          object chRead: TCheckBox
            Left = 8
            Top = 8
            Width = 145
            Height = 17
            Caption = 'Read Only Bit'
            TabOrder = 0
            OnClick = chReadClick
          end
          object raReadSet: TRadioButton
            Left = 24
            Top = 28
            Width = 125
            Height = 17
            Caption = 'Set'
            Enabled = False
            TabOrder = 1
          end
          object raReadClear: TRadioButton
            Left = 24
            Top = 48
            Width = 125
            Height = 17
            Caption = 'Clear'
            Enabled = False
            TabOrder = 2
          end
        end
        object paArchive: TPanel
          Left = 0
          Top = 231
          Width = 165
          Height = 77
          Align = alBottom
          TabOrder = 3
          object chArchive: TCheckBox
            Left = 8
            Top = 8
            Width = 145
            Height = 17
            Caption = 'Archive Bit'
            TabOrder = 0
            OnClick = chArchiveClick
          end
          object raArchiveSet: TRadioButton
            Left = 24
            Top = 28
            Width = 125
            Height = 17
            Caption = 'Set'
            Enabled = False
            TabOrder = 1
          end
          object raArchiveClear: TRadioButton
            Left = 24
            Top = 48
            Width = 125
            Height = 17
            Caption = 'Clear'
            Enabled = False
            TabOrder = 2
          end
        end
        object paSystem: TPanel
          Left = 0
          Top = 308
          Width = 165
          Height = 77
          Align = alBottom
          TabOrder = 4
          object chSystem: TCheckBox
            Left = 8
            Top = 8
            Width = 145
            Height = 17
            Caption = 'System Bit'
            TabOrder = 0
            OnClick = chSystemClick
          end
          object raSystemSet: TRadioButton
            Left = 24
            Top = 28
            Width = 125
            Height = 17
            Caption = 'Set'
            Enabled = False
            TabOrder = 1
          end
          object raSystemClear: TRadioButton
            Left = 24
            Top = 48
            Width = 125
            Height = 17
            Caption = 'Clear'
            Enabled = False
            TabOrder = 2
          end
        end
      end
      object paChange: TPanel
        Left = 330
        Top = 0
        Width = 165
        Height = 385
        Align = alClient
        BevelOuter = bvNone
        TabOrder = 2
        object paFreshen: TPanel
          Left = 0
          Top = 0
          Width = 165
          Height = 77
          Align = alClient
          TabOrder = 0
          object chFreshen: TCheckBox
            Left = 8
            Top = 8
            Width = 145
            Height = 17
            Caption = 'Freshen'
            TabOrder = 0
            OnClick = chFreshenClick
          end
          object raFreshenOlder: TRadioButton
            Left = 24
            Top = 28
            Width = 125
            Height = 17
            Caption = 'Older'
            Enabled = False
            TabOrder = 1
          end
          object raFreshenDifferent: TRadioButton
            Left = 24
            Top = 48
            Width = 125
            Height = 17
            Caption = 'Different'
            Enabled = False
            TabOrder = 2
          end
        end
        object paBit: TPanel
          Left = 0
          Top = 77
          Width = 165
          Height = 77
          Align = alBottom
          TabOrder = 1
          object chBit: TCheckBox
            Left = 8
            Top = 8
            Width = 145
            Height = 17
            Caption = 'Change Archive Bit'
            TabOrder = 0
            OnClick = chBitClick
          end
          object raBitSet: TRadioButton
            Left = 24
            Top = 28
            Width = 125
            Height = 17
            Caption = 'Set'
            Enabled = False
            TabOrder = 1
          end
          object raBitReset: TRadioButton
            Left = 24
            Top = 48
            Width = 125
            Height = 17
            Caption = 'Reset'
            Enabled = False
            TabOrder = 2
          end
        end
        object paUpdate: TPanel
          Left = 0
          Top = 154
          Width = 165
          Height = 77
          Align = alBottom
          TabOrder = 2
          object chUpdate: TCheckBox
            Left = 8
            Top = 8
            Width = 145
            Height = 17
            Caption = 'Update Files'
            TabOrder = 0
            OnClick = chUpdateClick
          end
          object raUpdateOlder: TRadioButton
            Left = 24
            Top = 28
            Width = 125
            Height = 17
            Caption = 'New and Older'
            Enabled = False
            TabOrder = 1
          end
          object raUpdateDifferent: TRadioButton
            Left = 24
            Top = 48
            Width = 125
            Height = 17
            Caption = 'New and Different'
            Enabled = False
            TabOrder = 2
          end
        end
        object paAccess: TPanel
          Left = 0
          Top = 231
          Width = 165
          Height = 77
          Align = alBottom
          TabOrder = 3
          object chAccess: TCheckBox
            Left = 8
            Top = 8
            Width = 145
            Height = 17
            Caption = 'Access'
            TabOrder = 0
            OnClick = chAccessClick
          end
          object raAccessAuthenticate: TRadioButton
            Left = 24
            Top = 28
            Width = 125
            Height = 17
            Caption = 'Authenticate'
            Enabled = False
            TabOrder = 1
          end
          object raAccessEncrypt: TRadioButton
            Left = 24
            Top = 48
            Width = 125
            Height = 17
            Caption = 'Encrypt'
            Enabled = False
            TabOrder = 2
          end
        end
        object paTest: TPanel
          Left = 0
          Top = 308
          Width = 165
          Height = 77
          Align = alBottom
          TabOrder = 4
          object chTest: TCheckBox
            Left = 8
            Top = 8
            Width = 145
            Height = 17
            Caption = 'Test New and Updated'
            TabOrder = 0
            OnClick = chTestClick
          end
          object raTestCRC: TRadioButton
            Left = 24
            Top = 28
            Width = 125
            Height = 17
            Caption = 'CRC-32'
            Enabled = False
            TabOrder = 1
          end
          object raTestCompare: TRadioButton
            Left = 24
            Top = 48
            Width = 125
            Height = 17
            Caption = 'Compare'
            Enabled = False
            TabOrder = 2
          end
        end
      end
    end
    object taMedium: TTabSheet
      Caption = 'Medium'
      object paMedLeft: TPanel
        Left = 0
        Top = 0
        Width = 165
        Height = 385
        Align = alLeft
        BevelOuter = bvNone
        TabOrder = 0
        object paStamp: TPanel
          Left = 0
          Top = 0
          Width = 165
          Height = 77
          Align = alTop
          TabOrder = 0
          object chStamp: TCheckBox
            Left = 8
            Top = 8
            Width = 145
            Height = 17
            Caption = 'Time Stamp'
            TabOrder = 0
            OnClick = chStampClick
          end
          object raStampNew: TRadioButton
            Left = 24
            Top = 28
            Width = 125
            Height = 17
            Caption = 'Newest'
            Enabled = False
            TabOrder = 1
          end
          object raStampOriginal: TRadioButton
            Left = 24
            Top = 48
            Width = 125
            Height = 17
            Caption = 'Original'
            Enabled = False
            TabOrder = 2
          end
        end
        object paSort: TPanel
          Left = 0
          Top = 77
          Width = 165
          Height = 102
          Align = alTop
          TabOrder = 1
          object chSort: TCheckBox
            Left = 8
            Top = 8
            Width = 145
            Height = 17
            Caption = 'Sort Files'
            TabOrder = 0
            OnClick = chSortClick
          end
          object raSortNone: TRadioButton
            Left = 24
            Top = 28
            Width = 125
            Height = 17
            Caption = 'None'
            Enabled = False
            TabOrder = 1
          end
          object raSortName: TRadioButton
            Left = 24
            Top = 48
            Width = 125
            Height = 17
            Caption = 'Name'
            Enabled = False
            TabOrder = 2
          end
          object raSortExtension: TRadioButton
            Left = 24
            Top = 68
            Width = 125
            Height = 17
            Caption = 'Extension'
            Enabled = False
            TabOrder = 3
          end
        end
        object paCompress: TPanel
          Left = 0
          Top = 179
          Width = 165
          Height = 102
          Align = alTop
          TabOrder = 2
          object chCompress: TCheckBox
            Left = 8
            Top = 8
            Width = 145
            Height = 17
            Caption = 'Chapter Compression'
            TabOrder = 0
            OnClick = chCompressClick
          end
          object raCompressAll: TRadioButton
            Left = 24
            Top = 28
            Width = 125
            Height = 17
            Caption = 'All'
            Enabled = False
            TabOrder = 1
          end
          object raCompressCreate: TRadioButton
            Left = 24
            Top = 48
            Width = 125
            Height = 17
            Caption = 'Created or Modified'
            Enabled = False
            TabOrder = 2
          end
          object raCompressModify: TRadioButton
            Left = 24
            Top = 68
            Width = 125
            Height = 17
            Caption = 'Modified Only'
            Enabled = False
            TabOrder = 3
          end
        end
        object paLock: TPanel
          Left = 0
          Top = 281
          Width = 165
          Height = 104
          Align = alClient
          TabOrder = 3
          object chLock: TCheckBox
            Left = 8
            Top = 8
            Width = 145
            Height = 17
            Caption = 'Lock Archive'
            TabOrder = 0
            OnClick = chLockClick
          end
          object raLockAll: TRadioButton
            Left = 24
            Top = 28
            Width = 125
            Height = 17
            Caption = 'All'
            Enabled = False
            TabOrder = 1
          end
          object raLockExist: TRadioButton
            Left = 24
            Top = 48
            Width = 125
            Height = 17
            Caption = 'Existing Chapters'
            Enabled = False
            TabOrder = 2
          end
          object raLockAuto: TRadioButton
            Left = 24
            Top = 68
            Width = 125
            Height = 17
            Caption = 'Auto-Lock'
            Enabled = False
            TabOrder = 3
          end
        end
      end
      object paMedMid: TPanel
        Left = 165
        Top = 0
        Width = 165
        Height = 385
        Align = alLeft
        BevelOuter = bvNone
        TabOrder = 1
        object paCompression: TPanel
          Left = 0
          Top = 0
          Width = 165
          Height = 113
          Align = alTop
          TabOrder = 0
          object chCompression: TCheckBox
            Left = 8
            Top = 8
            Width = 145
            Height = 17
            Caption = 'Compression'
            TabOrder = 0
            OnClick = chCompressionClick
          end
          object raCompressionFast: TRadioButton
            Left = 24
            Top = 28
            Width = 125
            Height = 17
            Caption = 'Fast'
            Enabled = False
            TabOrder = 1
          end
          object raCompressionNormal: TRadioButton
            Left = 24
            Top = 48
            Width = 125
            Height = 17
            Caption = 'Normal'
            Enabled = False
            TabOrder = 2
          end
          object raCompressionBetter: TRadioButton
            Left = 24
            Top = 68
            Width = 125
            Height = 17
            Caption = 'Better'
            Enabled = False
            TabOrder = 3
          end
          object raCompressionBest: TRadioButton
            Left = 24
            Top = 88
            Width = 125
            Height = 17
            Caption = 'Best'
            Enabled = False
            TabOrder = 4
          end
        end
        object paLong: TPanel
          Left = 0
          Top = 113
          Width = 165
          Height = 135
          Align = alTop
          TabOrder = 1
          object chLong: TCheckBox
            Left = 8
            Top = 8
            Width = 145
            Height = 17
            Caption = 'Filenames'
            TabOrder = 0
            OnClick = chLongClick
          end
          object raLongLong: TRadioButton
            Left = 24
            Top = 28
            Width = 125
            Height = 17
            Caption = 'Long'
            Enabled = False
            TabOrder = 1
          end
          object raLongBoth: TRadioButton
            Left = 24
            Top = 48
            Width = 125
            Height = 17
            Caption = 'Both'
            Enabled = False
            TabOrder = 2
          end
          object raLongShort: TRadioButton
            Left = 24
            Top = 68
            Width = 125
            Height = 17
            Caption = 'Short'
            Enabled = False
            TabOrder = 3
          end
          object raLongToShort: TRadioButton
            Left = 24
            Top = 88
            Width = 125
            Height = 17
            Caption = 'Convert Short'
            Enabled = False
            TabOrder = 4
          end
          object raLongToStandard: TRadioButton
            Left = 24
            Top = 108
            Width = 125
            Height = 17
            Caption = 'Convert Standard'
            Enabled = False
            TabOrder = 5
          end
        end
        object paOutput: TPanel
          Left = 0
          Top = 248
          Width = 165
          Height = 67
          Align = alTop
          TabOrder = 2
          OnExit = OutputExit
          object chOutput: TCheckBox
            Left = 8
            Top = 8
            Width = 145
            Height = 17
            Caption = 'Output'
            TabOrder = 0
            OnClick = chOutputClick
          end
          object edOutput: TEdit
            Left = 12
            Top = 32
            Width = 141
            Height = 21
            Hint = 'Enter a path or double click for the Open dialog'
            Color = clSilver
            Enabled = False
            TabOrder = 1
            OnDblClick = edOutputDblClick
            OnKeyUp = edOutputKeyUp
          end
        end
        object paWork: TPanel
          Left = 0
          Top = 315
          Width = 165
          Height = 70
          Align = alClient
          TabOrder = 3
          OnExit = WorkExit
          object chWork: TCheckBox
            Left = 8
            Top = 8
            Width = 145
            Height = 17
            Caption = 'Work Directory'
            TabOrder = 0
            OnClick = chWorkClick
          end
          object edWork: TEdit
            Left = 12
            Top = 32
            Width = 141
            Height = 21
            Hint = 'Enter a path or double click for the Open dialog'
            Color = clSilver
            Enabled = False
            TabOrder = 1
            OnDblClick = edWorkDblClick
            OnKeyUp = edWorkKeyUp
          end
        end
      end
      object paMedRight: TPanel
        Left = 330
        Top = 0
        Width = 165
        Height = 385
        Align = alClient
        BevelOuter = bvNone
        TabOrder = 2
        object paList: TPanel
          Left = 0
          Top = 0
          Width = 165
          Height = 64
          Align = alTop
          TabOrder = 0
          OnExit = ListExit
          object chList: TCheckBox
            Left = 8
            Top = 6
            Width = 145
            Height = 17
            Caption = 'Create File List'
            TabOrder = 0
            OnClick = chListClick
          end
          object edList: TEdit
            Left = 12
            Top = 30
            Width = 141
            Height = 21
            Hint = 'Enter a filename or double click for the Open dialog'
            Color = clSilver
            Enabled = False
            TabOrder = 1
            OnDblClick = edListDblClick
            OnKeyUp = edListKeyUp
          end
        end
        object paFile: TPanel
          Left = 0
          Top = 64
          Width = 165
          Height = 106
          Align = alTop
          TabOrder = 1
          OnExit = ExitFile
          object chFile: TCheckBox
            Left = 8
            Top = 8
            Width = 145
            Height = 17
            Caption = 'Comment Archive'
            TabOrder = 0
            OnClick = chFileClick
          end
          object raFileStrip: TRadioButton
            Left = 24
            Top = 30
            Width = 57
            Height = 17
            Caption = 'Strip'
            Enabled = False
            TabOrder = 1
            OnClick = HandleFile
          end
          object raFileName: TRadioButton
            Left = 88
            Top = 30
            Width = 65
            Height = 17
            Caption = 'Filename'
            Enabled = False
            TabOrder = 2
            OnClick = HandleFile
          end
          object edFile: TEdit
            Left = 16
            Top = 54
            Width = 133
            Height = 21
            Hint = 'Enter a filename or double click for the Open dialog'
            Color = clSilver
            Enabled = False
            TabOrder = 3
            OnDblClick = edFileDblClick
            OnKeyUp = edFileKeyUp
          end
        end
        object paComment: TPanel
          Left = 0
          Top = 170
          Width = 165
          Height = 106
          Align = alTop
          TabOrder = 2
          OnExit = ExitComment
          object chComment: TCheckBox
            Left = 8
            Top = 8
            Width = 145
            Height = 17
            Caption = 'Comment Chapters'
            TabOrder = 0
            OnClick = chCommentClick
          end
          object raCommentStrip: TRadioButton
            Left = 24
            Top = 30
            Width = 57
            Height = 17
            Caption = 'Strip'
            Enabled = False
            TabOrder = 1
            OnClick = HandleComment
          end
          object raCommentFilename: TRadioButton
            Left = 88
            Top = 30
            Width = 65
            Height = 17
            Caption = 'Filename'
            Enabled = False
            TabOrder = 2
            OnClick = HandleComment
          end
          object edComment: TEdit
            Left = 16
            Top = 54
            Width = 133
            Height = 21
            Hint = 'Enter a filename or double click for the Open dialog'
            Color = clSilver
            Enabled = False
            TabOrder = 3
            OnDblClick = edCommentDblClick
            OnKeyUp = edCommentKeyUp
          end
        end
        object paCommentFile: TPanel
          Left = 0
          Top = 276
          Width = 165
          Height = 109
          Align = alClient
          TabOrder = 3
          OnExit = CommentFileExit
          object chCommentFile: TCheckBox
            Left = 8
            Top = 8
            Width = 145
            Height = 17
            Caption = 'Comment Files'
            TabOrder = 0
            OnClick = chCommentFileClick
          end
          object raCommentFileStrip: TRadioButton
            Left = 24
            Top = 30
            Width = 57
            Height = 17
            Caption = 'Strip'
            Enabled = False
            TabOrder = 1
            OnClick = HandleCommentFile
          end
          object raCommentFileFilename: TRadioButton
            Left = 88
            Top = 30
            Width = 65
            Height = 17
            Caption = 'Filename'
            Enabled = False
            TabOrder = 2
            OnClick = HandleCommentFile
          end
          object edCommentFile: TEdit
            Left = 16
            Top = 54
            Width = 133
            Height = 21
            Hint = 'Enter a filename or double click for the Open dialog'
            Color = clSilver
            Enabled = False
            TabOrder = 3
            OnDblClick = edCommentFileDblClick
            OnKeyUp = edCommentFileKeyUp
          end
        end
      end
    end
    object taAdvanced: TTabSheet
      Caption = 'Advanced'
      object paAdLeft: TPanel
        Left = 0
        Top = 0
        Width = 165
        Height = 385
        Align = alLeft
        BevelOuter = bvNone
        TabOrder = 0
        object paAssume: TPanel
          Left = 0
          Top = 0
          Width = 165
          Height = 162
          Align = alTop
          TabOrder = 0
          object chAssume: TCheckBox
            Left = 8
            Top = 6
            Width = 145
            Height = 17
            Caption = 'Assume Yes for Query'
            TabOrder = 0
            OnClick = chAssumeClick
          end
          object chAssumeCreate: TCheckBox
            Left = 24
            Top = 24
            Width = 130
            Height = 17
            Caption = 'Create Directory'
            Enabled = False
            TabOrder = 1
          end
          object chAssumeDelete: TCheckBox
            Left = 24
            Top = 43
            Width = 130
            Height = 17
            Caption = 'Delete File'
            Enabled = False
            TabOrder = 2
          end
          object chAssumeSpace: TCheckBox
            Left = 24
            Top = 62
            Width = 130
            Height = 17
            Caption = 'Available Space'
            Enabled = False
            TabOrder = 3
          end
          object chAssumeNew: TCheckBox
            Left = 24
            Top = 81
            Width = 130
            Height = 17
            Caption = 'New Filename'
            Enabled = False
            TabOrder = 4
          end
          object chAssumeOverwriteFile: TCheckBox
            Left = 24
            Top = 100
            Width = 130
            Height = 17
            Caption = 'Overwrite File'
            Enabled = False
            TabOrder = 5
          end
          object chAssumeOverwriteDirectory: TCheckBox
            Left = 24
            Top = 119
            Width = 130
            Height = 17
            Caption = 'Overwrite Directory'
            Enabled = False
            TabOrder = 6
          end
          object chAssumeNext: TCheckBox
            Left = 24
            Top = 138
            Width = 130
            Height = 17
            Caption = 'Next Volume'
            Enabled = False
            TabOrder = 7
          end
        end
        object paPassword: TPanel
          Left = 0
          Top = 162
          Width = 165
          Height = 101
          Align = alTop
          TabOrder = 1
          OnExit = PasswordExit
          object chPassword: TCheckBox
            Left = 8
            Top = 8
            Width = 145
            Height = 17
            Caption = 'Password'
            TabOrder = 0
            OnClick = chPasswordClick
          end
          object raPasswordPrompt: TRadioButton
            Left = 24
            Top = 28
            Width = 70
            Height = 17
            Caption = 'Prompt'
            Enabled = False
            TabOrder = 1
            OnClick = HandlePassword
          end
          object raPasswordSpecify: TRadioButton
            Left = 24
            Top = 46
            Width = 70
            Height = 17
            Caption = 'Specify'
            Enabled = False
            TabOrder = 2
            OnClick = HandlePassword
          end
          object chPasswordVisible: TCheckBox
            Left = 96
            Top = 46
            Width = 60
            Height = 17
            Caption = 'Visible'
            Enabled = False
            TabOrder = 3
            OnClick = chPasswordVisibleClick
          end
          object edPassword: TEdit
            Left = 16
            Top = 68
            Width = 133
            Height = 21
            Color = clSilver
            Enabled = False
            PasswordChar = '*'
            TabOrder = 4
            OnKeyUp = edPasswordKeyUp
          end
        end
        object paNewPassword: TPanel
          Left = 0
          Top = 263
          Width = 165
          Height = 122
          Align = alClient
          TabOrder = 2
          OnExit = NewPasswordExit
          object chNewPassword: TCheckBox
            Left = 8
            Top = 8
            Width = 145
            Height = 17
            Caption = 'New Password'
            TabOrder = 0
            OnClick = chNewPasswordClick
          end
          object raNewPasswordRemove: TRadioButton
            Left = 24
            Top = 28
            Width = 70
            Height = 17
            Caption = 'Remove'
            Enabled = False
            TabOrder = 1
            OnClick = HandleNewPassword
          end
          object raNewPasswordPrompt: TRadioButton
            Left = 24
            Top = 46
            Width = 70
            Height = 17
            Caption = 'Prompt'
            Enabled = False
            TabOrder = 2
            OnClick = HandleNewPassword
          end
          object raNewPasswordSpecify: TRadioButton
            Left = 24
            Top = 64
            Width = 70
            Height = 17
            Caption = 'Specify'
            Enabled = False
            TabOrder = 3
            OnClick = HandleNewPassword
          end
          object chNewPasswordVisible: TCheckBox
            Left = 96
            Top = 64
            Width = 60
            Height = 17
            Caption = 'Visible'
            Enabled = False
            TabOrder = 4
            OnClick = chNewPasswordVisibleClick
          end
          object edNewPassword: TEdit
            Left = 16
            Top = 86
            Width = 133
            Height = 21
            Color = clSilver
            Enabled = False
            PasswordChar = '*'
            TabOrder = 5
            OnKeyUp = edNewPasswordKeyUp
          end
        end
      end
      object paAdMid: TPanel
        Left = 165
        Top = 0
        Width = 165
        Height = 385
        Align = alLeft
        BevelOuter = bvNone
        TabOrder = 1
        object paExclude: TPanel
          Left = 0
          Top = 0
          Width = 165
          Height = 134
          Align = alTop
          TabOrder = 0
          OnExit = ExitExclude
          object chExclude: TCheckBox
            Left = 8
            Top = 8
            Width = 145
            Height = 17
            Caption = 'Exclude'
            TabOrder = 0
            OnClick = chExcludeClick
          end
          object raExcludeMask: TRadioButton
            Left = 24
            Top = 28
            Width = 120
            Height = 17
            Caption = 'File Masks'
            Enabled = False
            TabOrder = 1
            OnClick = HandleExclude
          end
          object edExcludeMask: TEdit
            Left = 16
            Top = 46
            Width = 133
            Height = 21
            Color = clSilver
            Enabled = False
            TabOrder = 2
            OnKeyUp = edExcludeMaskKeyUp
          end
          object raExcludeList: TRadioButton
            Left = 24
            Top = 72
            Width = 120
            Height = 17
            Caption = 'List File'
            Enabled = False
            TabOrder = 3
            OnClick = HandleExclude
          end
          object edExcludeList: TEdit
            Left = 16
            Top = 90
            Width = 133
            Height = 21
            Hint = 'Enter a filename or double click for Open dialog'
            Color = clSilver
            Enabled = False
            TabOrder = 4
            OnDblClick = edExcludeListDblClick
            OnKeyUp = edExcludeListKeyUp
          end
        end
        object paChapter: TPanel
          Left = 0
          Top = 134
          Width = 165
          Height = 77
          Align = alTop
          TabOrder = 1
          object chChapter: TCheckBox
            Left = 8
            Top = 6
            Width = 145
            Height = 17
            Caption = 'Select Chapters'
            TabOrder = 0
            OnClick = chChapterClick
          end
          object chChapterFirst: TCheckBox
            Left = 16
            Top = 26
            Width = 60
            Height = 17
            Caption = 'First'
            Enabled = False
            TabOrder = 1
            OnClick = chChapterFirstClick
          end
          object chChapterLast: TCheckBox
            Left = 88
            Top = 26
            Width = 60
            Height = 17
            Caption = 'Last'
            Enabled = False
            TabOrder = 2
            OnClick = chChapterLastClick
          end
          object loChapterFrom: TLEdit
            Left = 16
            Top = 46
            Width = 49
            Height = 21
            Color = clSilver
            Enabled = False
            TabOrder = 3
            Text = '1'
            NegativeColor = clBlack
            AllowNil = True
            OnChange = loChapterFromChange
          end
          object spChapterFrom: TUpDown
            Left = 65
            Top = 46
            Width = 16
            Height = 21
            Associate = loChapterFrom
            Enabled = False
            Min = 1
            Max = 1000
            Position = 1
            TabOrder = 4
            Thousands = False
            OnClick = spChapterFromClick
          end
          object loChapterTo: TLEdit
            Left = 88
            Top = 46
            Width = 49
            Height = 21
            Color = clSilver
            Enabled = False
            TabOrder = 5
            Text = '1'
            NegativeColor = clBlack
            AllowNil = True
            OnChange = loChapterToChange
          end
          object spChapterTo: TUpDown
            Left = 137
            Top = 46
            Width = 16
            Height = 21
            Associate = loChapterTo
            Enabled = False
            Min = 1
            Position = 1
            TabOrder = 6
            Thousands = False
            OnClick = spChapterToClick
          end
        end
        object paBefore: TPanel
          Left = 0
          Top = 211
          Width = 165
          Height = 174
          Align = alClient
          TabOrder = 2
          OnExit = BeforeExit
          object chBefore: TCheckBox
            Left = 8
            Top = 8
            Width = 145
            Height = 17
            Caption = 'Before Date'
            TabOrder = 0
            OnClick = chBeforeClick
          end
          object raBeforeToday: TRadioButton
            Left = 24
            Top = 28
            Width = 120
            Height = 17
            Caption = 'Today'
            Enabled = False
            TabOrder = 1
            OnClick = HandleBefore
          end
          object raBeforeSpecify: TRadioButton
            Left = 24
            Top = 46
            Width = 120
            Height = 17
            Caption = 'Specify'
            Enabled = False
            TabOrder = 2
            OnClick = HandleBefore
          end
          object paBeforeSpecify: TPanel
            Left = 24
            Top = 64
            Width = 133
            Height = 50
            BevelOuter = bvLowered
            TabOrder = 3
            object raBeforeDate: TRadioButton
              Left = 8
              Top = 4
              Width = 50
              Height = 17
              Caption = 'Date'
              Enabled = False
              TabOrder = 0
              OnClick = HandleBeforeType
            end
            object raBeforeTime: TRadioButton
              Left = 64
              Top = 4
              Width = 50
              Height = 17
              Caption = 'Time'
              Enabled = False
              TabOrder = 1
              OnClick = HandleBeforeType
            end
            object daBefore: TDateTimePicker
              Left = 8
              Top = 24
              Width = 117
              Height = 21
              Color = clSilver
              Enabled = False
              TabOrder = 2
            end
          end
          object raBeforeDays: TRadioButton
            Left = 24
            Top = 118
            Width = 120
            Height = 17
            Caption = 'Days Old'
            Enabled = False
            TabOrder = 4
            OnClick = HandleBefore
          end
          object loBeforeDays: TLEdit
            Left = 40
            Top = 138
            Width = 49
            Height = 21
            Color = clSilver
            Enabled = False
            TabOrder = 5
            Text = '0'
            NegativeColor = clBlack
            AllowNil = True
          end
          object spBeforeDays: TUpDown
            Left = 89
            Top = 138
            Width = 16
            Height = 21
            Associate = loBeforeDays
            Enabled = False
            TabOrder = 6
          end
        end
      end
      object paAdRight: TPanel
        Left = 330
        Top = 0
        Width = 165
        Height = 385
        Align = alClient
        BevelOuter = bvNone
        TabOrder = 2
        object paAfter: TPanel
          Left = 0
          Top = 0
          Width = 165
          Height = 141
          Align = alTop
          TabOrder = 0
          object chAfter: TCheckBox
            Left = 8
            Top = 8
            Width = 145
            Height = 17
            Caption = 'After Date'
            TabOrder = 0
            OnClick = chAfterClick
          end
          object raAfterToday: TRadioButton
            Left = 24
            Top = 28
            Width = 120
            Height = 17
            Caption = 'Today'
            Enabled = False
            TabOrder = 1
            OnClick = HandleAfter
          end
          object raAfterSpecify: TRadioButton
            Left = 24
            Top = 46
            Width = 120
            Height = 17
            Caption = 'Specify'
            Enabled = False
            TabOrder = 2
            OnClick = HandleAfter
          end
          object paAfterSpecify: TPanel
            Left = 24
            Top = 64
            Width = 133
            Height = 50
            BevelOuter = bvLowered
            TabOrder = 3
            object raAfterDate: TRadioButton
              Left = 8
              Top = 4
              Width = 50
              Height = 17
              Caption = 'Date'
              Enabled = False
              TabOrder = 0
              OnClick = HandleAfterType
            end
            object raAfterTime: TRadioButton
              Left = 64
              Top = 4
              Width = 50
              Height = 17
              Caption = 'Time'
              Enabled = False
              TabOrder = 1
              OnClick = HandleAfterType
            end
            object daAfter: TDateTimePicker
              Left = 8
              Top = 24
              Width = 117
              Height = 21
              Color = clSilver
              Enabled = False
              TabOrder = 2
            end
          end
        end
        object paVolume: TPanel
          Left = 0
          Top = 141
          Width = 165
          Height = 244
          Align = alClient
          TabOrder = 1
          object chVolume: TCheckBox
            Left = 8
            Top = 8
            Width = 145
            Height = 17
            Caption = 'Multiple Volumes'
            TabOrder = 0
            OnClick = chVolumeClick
          end
          object raVolumeAuto: TRadioButton
            Left = 24
            Top = 28
            Width = 120
            Height = 17
            Caption = 'Auto-detect Space'
            Enabled = False
            TabOrder = 1
            OnClick = raVolumeAutoClick
          end
          object raVolumeSpecify: TRadioButton
            Left = 24
            Top = 46
            Width = 120
            Height = 17
            Caption = 'Specify Size'
            Enabled = False
            TabOrder = 2
            OnClick = raVolumeSpecifyClick
          end
          object paVolumeSpecify: TPanel
            Left = 24
            Top = 64
            Width = 133
            Height = 68
            BevelOuter = bvLowered
            TabOrder = 3
            OnExit = VolumeSizeExit
            object raVolume360: TRadioButton
              Left = 8
              Top = 4
              Width = 55
              Height = 17
              Caption = '360K'
              Enabled = False
              TabOrder = 0
              OnClick = HandleVolume
            end
            object raVolume1200: TRadioButton
              Left = 68
              Top = 4
              Width = 55
              Height = 17
              Caption = '1200K'
              Enabled = False
              TabOrder = 1
              OnClick = HandleVolume
            end
            object raVolume720: TRadioButton
              Left = 8
              Top = 22
              Width = 55
              Height = 17
              Caption = '720K'
              Enabled = False
              TabOrder = 2
              OnClick = HandleVolume
            end
            object raVolume1440: TRadioButton
              Left = 68
              Top = 22
              Width = 55
              Height = 17
              Caption = '1440K'
              Enabled = False
              TabOrder = 3
              OnClick = HandleVolume
            end
            object raVolumeOther: TRadioButton
              Left = 8
              Top = 44
              Width = 52
              Height = 17
              Caption = 'Other:'
              Enabled = False
              TabOrder = 4
              OnClick = HandleVolume
            end
            object loVolumeSize: TLEdit
              Left = 64
              Top = 42
              Width = 57
              Height = 21
              Color = clSilver
              Enabled = False
              TabOrder = 5
              NegativeColor = clBlack
              OnKeyUp = loVolumeSizeKeyUp
            end
          end
          object chVolumeTest: TCheckBox
            Left = 24
            Top = 136
            Width = 130
            Height = 17
            Caption = 'Volume Change Test'
            Enabled = False
            TabOrder = 4
          end
          object chVolumeBeep: TCheckBox
            Left = 24
            Top = 154
            Width = 130
            Height = 17
            Caption = 'Beep'
            Enabled = False
            TabOrder = 5
          end
          object chVolumePrompt: TCheckBox
            Left = 24
            Top = 172
            Width = 130
            Height = 17
            Caption = 'Command Prompt'
            Enabled = False
            TabOrder = 6
            OnClick = chVolumePromptClick
          end
          object chVolumeEcho: TCheckBox
            Left = 40
            Top = 190
            Width = 114
            Height = 17
            Caption = 'Echo'
            Enabled = False
            TabOrder = 7
          end
          object edVolumeCommand: TEdit
            Left = 16
            Top = 210
            Width = 133
            Height = 21
            Color = clSilver
            Enabled = False
            TabOrder = 8
          end
        end
      end
    end
  end
  object StatusBar1: TStatusBar
    Left = 0
    Top = 415
    Width = 632
    Height = 19
    Align = alBottom
  end
  object MainMenu: TMainMenu
    Left = 464
    Top = 8
    object File1: TMenuItem
      Caption = '&File'
      object LoadConfiguration1: TMenuItem
        Caption = '&Load Configuration...'
        OnClick = LoadConfiguration1Click
      end
      object SaveConfiguration1: TMenuItem
        Caption = '&Save Configuration'
        OnClick = SaveConfiguration1Click
      end
      object SaveConfigurationAs1: TMenuItem
        Caption = 'Save Configuration &As ...'
        OnClick = SaveConfigurationAs1Click
      end
      object Exit1: TMenuItem
        Caption = '&Exit'
        OnClick = Exit1Click
      end
    end
    object OptionMenu: TMenuItem
      Caption = '&Options'
      object DetectSwitch: TMenuItem
        Caption = 'Detect Switch &Mismatch'
        Checked = True
        OnClick = DetectSwitchClick
      end
      object AutoLoad: TMenuItem
        Caption = 'Auto &Load Last State'
        Checked = True
        OnClick = AutoLoadClick
      end
      object AutoSave: TMenuItem
        Caption = 'Auto &Save Current State'
        Checked = True
        OnClick = AutoSaveClick
      end
      object ShowHints: TMenuItem
        Caption = 'Show &Hints'
        Checked = True
        OnClick = ShowHintsClick
      end
      object ViewOutput: TMenuItem
        Caption = '&View Output'
        OnClick = ViewOutputClick
      end
      object SuppressSuccess: TMenuItem
        Caption = 'Suppress "Success"'
        OnClick = SuppressSuccessClick
      end
    end
    object Help3: TMenuItem
      Caption = '&Help'
      object Contents3: TMenuItem
        Caption = '&Contents'
        Enabled = False
      end
      object SearchforHelpOn2: TMenuItem
        Caption = '&Search for Help On...'
        Enabled = False
      end
      object HowtoUseHelp2: TMenuItem
        Caption = '&How to Use Help'
        Enabled = False
      end
      object About3: TMenuItem
        Caption = '&About...'
        OnClick = About3Click
      end
    end
  end
  object diOpen: TOpenDialog
    Left = 496
    Top = 8
    Filter = 'Archives|*.J|All Files|*.*'
    Title = 'Select a File'
  end
  object diSave: TSaveDialog
    Left = 528
    Top = 8
    DefaultExt = 'QFG'
  end
  object diColour: TColorDialog
    Left = 560
    Top = 8
    Options = [cdFullOpen]
  end
  object PopupFile: TPopupMenu
    Left = 464
    Top = 40
    object FileOpen: TMenuItem
      Caption = 'Open'
      Default = True
      OnClick = FileOpenClick
    end
    object FileExtract: TMenuItem
      Caption = 'Extract'
      OnClick = FileExtractClick
    end
  end
  object PopupChapter: TPopupMenu
    Left = 496
    Top = 40
    object ChapterDelete: TMenuItem
      Caption = 'Delete'
      OnClick = ChapterDeleteClick
    end
  end
end
